/*
 * Shows the solicitation and the bid board's figures, and takes the quote type, prices and
 * deliveries. The price rows, the unit and the waiver all report to pricing_edited(), which drops
 * the mark that keeps the special pricing. Much of the page, such as headings, board figures and
 * button colours, is fixed from the quote when the page is built, while the price boxes can be
 * loaded again.
 */
#include "wizards/screens/quote/price_page.h"

#include "forms/control_services.h"

namespace tw {
namespace {

const QString resize_hint = "Double-Click to resize 'Reminders'.";

} // namespace

QuotePricePage::QuotePricePage(QuoteGuide& guide) : PricingPage("Price and Delivery", guide)
{
    back_.hidden();
    place(Stack{
        Line{solicitation().share(3), bid_board().share(2)},
        Line{quotation().share(3), Group{"Quote Type", Stack{quote_type_options(), internet_box()}}.share(2)},
        Form{reminders_.lines(3).on_double_click([this] { resize_reminders(); })},
    });

    // The headings are copied once from qty1hd_qb2, qty2hd_qb2 and qty3hd_qb2, and rows_.load()
    // doesn't touch them.
    for (const int number : {1, 2, 3})
        rows_.row(number).heading.set_text(quote_.text(fmt("qty%1hd_qb2", number)));
    rows_.row(1).delivery.on_enter([this] {
        if (quote_.dla_sol_type_letter != "T")
            show_status(0, "Delivery may be specified as days 'ARO'.");
    });
    // Turns yellow only if there is a message and its code isn't zero.
    if (!quote_.text("msgtxt_qb2").isEmpty() && quote_.work.qb2_tab.integer("msgcod_qb2") != 0)
        reminders_.set_background(Qt::yellow);
}

void QuotePricePage::entered()
{
    // The exchange comes first in the test, so the first entry uses up the flag even without a
    // message, and the resize hint can't appear on a later one.
    if (std::exchange(is_opening_, false) && !quote_.text("msgtxt_qb2").isEmpty())
        show_status(quote_.work.qb2_tab.integer("msgcod_qb2"), resize_hint);
    rows_.row(1).price.focus();
}

// Code and message are read before the focus moves, because entering the first delivery box may
// show a hint of its own. A first row with price 12.50 and no delivery gets the focus on the
// delivery; one without a price gets it on the price.
void QuotePricePage::refused()
{
    // Back to the row that most quotes consist of, without its hint taking the place of the message.
    const int code = screen().comp_code_form;
    const QString message = screen().comp_text_form;
    const PriceRow& first = quote_.prices.front();
    (first.price_number() > 0 && is_blank(first.delivery) ? rows_.row(1).delivery : rows_.row(1).price)
        .focus();
    show_status(code, message);
}

Item QuotePricePage::solicitation()
{
    return Group{"Solicitation information",
        Line{
            Form{
                Line{given_box("Tarnwick Reference", quote_, "trnref_qtb").chars(10),
                    given_box("Item No", quote_, "trnitm_qtb").unlabelled().right_aligned().chars(5)},
                given_box("Solicitation", quote_, "sol_no_qtb").chars(18),
                given_box("Purchase Req", quote_, "yp_no_qtb").chars(18),
            }
                .share(0),
            Form{
                given_box("Closing Date", quote_, "duedte_qtb").wide(),
                estimate_box().wide(),
                given_box("Buyer's Name", quote_, "buynam_qtb").wide(),
            },
        }};
}

Item QuotePricePage::bid_board()
{
    const auto quantity = [this](const QString& caption, const QString& column) {
        const int number = quote_.has_board_quantities ? quote_.work.qb2_tab.integer(column) : 0;
        // A zero quantity gives an empty box, as does a quote without board quantities. The number
        // is read once, when the page is built.
        return shown_box(caption, [number] { return number == 0 ? Value() : number; })
            .right_aligned()
            .chars(8);
    };
    const auto place_box = [this](const QString& caption, bool is_origin) {
        // The names are literals, which last as long as the program, so the lambda can keep the
        // bare pointer.
        const char* name = !quote_.has_board_quantities ? "" : is_origin ? "Origin" : "Destination";
        return shown_box(caption, [name] { return name; }).wide();
    };
    // The two codes are tested differently: for FOB all but "D" reads as origin, for inspection
    // only "O" does. An empty code thus gives "Origin" for the one and "Destination" for the
    // other.
    return Group{"Quantities",
        Line{
            Form{quantity("Basic", "basqty_qb2"), quantity("Option", "optqty_qb2"),
                quantity("FAT", "fatqty_qb2")},
            Form{
                place_box("FOB", quote_.text("fobcod_qb2") != "D"),
                place_box("Place of Inspection", quote_.text("inspcd_qb2") == "O"),
                shown_box("Quality Requirement", [this] { return quote_.hlqs_required; }).wide(),
            },
        }};
}

Item QuotePricePage::quotation()
{
    auto unit = text_box("Unit", answer("qty_ui_qtb")).chars(4).on_change([this] { pricing_edited(); });
    // The unit can be changed only where idsind_form is empty.
    unit.set_enabled(quote_.idsind_form.isEmpty());

    auto waiver = check_box("FAT Waiver", variable(quote_.prices.fat_waiver)).quiet().on_change([this] {
        waiver_changed();
    });
    // The waiver is offered only if the quote has a first article quantity.
    waiver.set_visible(quote_.fat_quantity != 0);

    auto special = button("Special", [this] { guide_.show_special_pricing(); });
    special.set_enabled(quote_.offers_special_pricing());
    // Green tells the user that there is prior special pricing; otherwise the button is grey.
    special.set_background(quote_.special.has_prior() ? QColor(179, 255, 179) : QColor(212, 208, 200));

    return Group{"Quotation", Stack{status_box(), Line{rows_.cells(), Stack{unit, waiver, special}}}};
}

void QuotePricePage::pricing_edited()
{
    // Changes to quantities, prices, deliveries, unit or waiver all end here, so special pricing
    // isn't kept once the figures differ.
    quote_.keeps_special_pricing = false;
}

void QuotePricePage::waiver_changed()
{
    // Ticking the waiver clears the first article figures, and unticking it doesn't bring them
    // back. The rows are loaded afterwards to show what is left.
    if (quote_.prices.fat_waiver)
        quote_.prices.clear_first_article();
    rows_.load();
    pricing_edited();
    guide_.set_quote_changed();
}

void QuotePricePage::resize_reminders()
{
    // The reminders box is passed both as the one to resize and as the last argument, with the
    // title between. The hint is shown again after each resize.
    push_pop_object_size(reminders_, title_, reminders_);
    show_status(0, resize_hint);
}

} // namespace tw
