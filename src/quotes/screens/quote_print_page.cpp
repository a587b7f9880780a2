/*
 * Builds the page that prints quotations from the table of quote lines handed to it. The
 * constructor lays out the choices beside a read-only view of the current line, whose fields are
 * bound to that table. Pressing the button gathers the choices into one request, and print_quotes
 * does the work and returns the outcome for the status line.
 */
#include "quotes/screens/quote_print_page.h"

#include "quotes/quote_file_actions.h"
#include "quotes/quote_lists.h"

namespace tw {

QuotePrintPage::QuotePrintPage(Table& lines) : Page("Print/Fax"), lines_(lines)
{
    order_.add("Agency", "agency_qtb");
    order_.add("Part No", "pn_qtb");
    order_.add("NSN", "nsn_qtb");
    order_.set_index(0);
    // One layout serves both forms: it is plain black on white, so that it also faxes well.
    Combo form = combo("type of report").choices({"Quotation print form", "Quotation fax form"}).unlabelled();
    form.set_index(1);

    const auto shown = [this](const char* caption, const char* column) {
        return text_box(caption, field(lines_, column)).read_only();
    };
    // Worked out from the current line, so that a line marked as no quote shows those words in
    // place of a price.
    const Binding price =
        computed([this] { return is_no_quote(lines_) ? "No Quote" : unitcost(lines_.number("up1_qtb")); });
    const Form current{
        shown("Agency", "agency_qtb").chars(10),
        shown("Solicitation", "sol_no_qtb"),
        shown("Part No", "pn_qtb"),
        shown("Description", "desc_qtb"),
        shown("NSN", "nsn_qtb").chars(18),
        Line{shown("Quantity", "qty1_qtb").right_aligned().chars(12),
            shown("Unit", "qty_ui_qtb").unlabelled().chars(4)},
        text_box("Unit Price", price).read_only().right_aligned().chars(12),
    };
    const Stack steps{
        Group{"1) which items to print", choice_},
        Group{"2) choose the type of report", form},
        Group{"3) optional choices", Form{Line{preview_, printer_setup_}, order_}},
    };
    place(Stack{Line{steps, Stack{Group{"current item", current}}}, stretch,
        Line{stretch, button("4) print", [this] { print(); })}});
}

void QuotePrintPage::activated()
{
    clear_status();
    load();
}

void QuotePrintPage::print()
{
    // The chosen option's number is cast straight to QuoteChoice, so the order of the options in
    // choice_ must stay in step with that enum.
    const QuotePrintRequest request{static_cast<QuoteChoice>(choice_.chosen()), order_.value().text(),
        preview_.is_checked(), printer_setup_.is_checked()};
    // Progress steps are shown while print_quotes runs; its result then becomes the status.
    show_status(print_quotes(lines_, request, [this](const QString& step) { show_status(0, step); }));
}

} // namespace tw
