/*
 * Shows the solicitation's data above the price rows and the quote type. Most of the upper boxes
 * are read-only views of the values given at the opening, while the rows and the quote type change
 * the quote. An edit on this page is marked as a price change before the base page handles it, and
 * a new quote type sets the wizard's buttons again.
 */
#include "wizards/screens/older/price_page.h"

namespace tw {

OlderPricePage::OlderPricePage(OlderGuide& guide) : OlderWizardPage("Price and Delivery", guide)
{
    const auto status = text_box("Status", variable(quote_.status_text)).read_only().wide();
    place(Stack{
        solicitation(),
        Line{Group{"Quotation", Stack{rows_.cells(), status}}.share(2), quote_type().share(1)},
    });

    // Rows count from 1, so this is the third. Its heading is set once, when the page is built,
    // and is blank for a FAT quantity of 0.
    rows_.row(3).heading.set_text(quote_.x01_tab_form.integer("fatqty_x01") != 0 ? "FAT" : "");
    // Here the first price is not passed on to the other rows.
    rows_.row(1).price.on_leave([this] {
        // The front of `prices` belongs to row 1, and the rows are loaded again to show what
        // extending it worked out.
        quote_.prices.front().extend();
        rows_.load();
    });
    rows_.row(1).delivery.on_enter([this] {
        if (quote_.bid_type != "T")
            show_status(0, "Delivery may be specified as days 'ARO' or 'as/req' by the soliciation.");
    });
}

void OlderPricePage::entered()
{
    rows_.row(1).price.focus();
}

void OlderPricePage::edited()
{
    quote_.prices_changed = true;
    OlderWizardPage::edited();
}

Item OlderPricePage::solicitation()
{
    // Turns the decimal into text with two places for the box, so 1234.5 appears as 1234.50.
    const auto estimate = computed([this] { return quote_.estimated_value.to_string(2); });
    return Group{"Solicitation information",
        Line{
            Form{
                given_box("Tarnwick Reference", quote_, "trnref_qtb").chars(18),
                given_box("Solicitation", quote_, "sol_no_qtb").chars(18),
                given_box("Purchase Req", quote_, "yp_no_qtb").chars(18),
            },
            Form{
                given_box("Item No", quote_, "trnitm_qtb").right_aligned().chars(12),
                given_box("Closing Date", quote_, "duedte_qtb").right_aligned().chars(12),
                text_box("Estimated Value", estimate).read_only().right_aligned().chars(12),
            },
            buyer_or_quantities(),
        }};
}

Item OlderPricePage::buyer_or_quantities()
{
    // Without a row from the bid board there are no quantities to show, so the buyer's details
    // take their place.
    if (!quote_.has_board_row()) {
        return Form{
            given_box("Buyer's Code", quote_, "buycod_qtb").wide(),
            given_box("Buyer's Name", quote_, "buynam_qtb").wide(),
            given_box("Fax No", quote_, "buyfax_qtb").wide(),
        };
    }
    const auto quantity = [this](const QString& caption, const QString& column) {
        return number_box(caption, "###,###,###", field(quote_.x01_tab_form, column)).read_only();
    };
    return Form{quantity("Basic Quantity", "basqty_x01"), quantity("Option Quantity", "optqty_x01"),
        quantity("FAT Quantity", "fatqty_x01")};
}

Item OlderPricePage::quote_type()
{
    const QStringList types{
        "Bid without exception", "Alternative Bid", "Unable to quote", "Decline to quote"};
    // Which buttons apply can change with the quote type, so they are set at once and not only at
    // the next change of page.
    const auto changed = [this] { guide_.enable_wiz_buttons(); };
    // Bound to a program setting and not to one of the quote's answers.
    const auto internet = check_box("Internet Available", setting("check_internet_enabled").as_flag())
                              .quiet()
                              .on_change([this] { clear_status(); });
    return Group{"Quote Type",
        Stack{options("Quote Type", types, answer("bidtyp_qtb")).unlabelled().on_change(changed), stretch,
            internet}};
}

} // namespace tw
