/*
 * Edits one line item and ships a quantity of it into the EDI batch. Activation points the
 * selection at the contract's line items, and fill() copies the current one into the entries and
 * proposes what to ship. Saving and shipping exclude each other: the add button is off while there
 * are unsaved changes, so add_to_batch() works from the stored line. After a successful add, the
 * selection moves to the new invoice line and another page opens.
 */
#include "contracts/screens/clin_detail_page.h"

#include "contracts/contract_edits.h"
#include "contracts/contract_views.h"
#include "contracts/invoice_assembly.h"
#include "contracts/rule_sets.h"
#include "core/key_store.h"

namespace tw {

ClinDetailPage::ClinDetailPage(Selection& selection) : ContractsPage("CLIN Detail", selection)
{
    const Form order{
        line_.code("CLIN", "clin"),
        line_.number("PO Quantity", "clnqty"),
        line_.text("Unit Measure", "cln_ui"),
        line_.number("Unit Price", "cln_up", price_mask),
    };
    place(Stack{
        contract_heading(selection_.k01_view_form),
        Line{Group{"Line Item", order},
            Group{"Destination", Form{line_.ship_to(), line_.code("Mark For", "mf_cod")}}},
        Group{"Product", line_.product()},
        Group{"Ship Now", shipment_controls()},
        stretch,
        save_and_undo(),
    });
}

Item ClinDetailPage::shipment_controls()
{
    close_invoice_.set_checked(true);
    quantity_.on_change([this] {
        clear_status();
        // Passes on the changed state as it is; the call is there to have the add button
        // reconsidered for the new quantity.
        set_changed(is_changed());
    });
    return Line{quantity_, close_invoice_, wants_810_, stretch, add_};
}

void ClinDetailPage::activated()
{
    selection_.set_k02_to_k01();
    EditPage::activated();
    require_rows(selection_.k02_view_form, no_line_items_text);
}

void ClinDetailPage::set_changed(bool changed)
{
    EditPage::set_changed(changed);
    add_.set_enabled(!changed && quantity_.number() > 0);
}

void ClinDetailPage::fill()
{
    const Table& line = selection_.k02_view_form;
    line_.take(line);
    load();
    // Proposes what is still to be shipped: 10 ordered with 4 shipped gives 6. With 12 shipped the
    // result would be -2, so it is held at 0, which keeps the add button off.
    quantity_.set_number(std::max(line.number("clnqty_k02") - line.number("shpqty_k02"), Decimal()));
    wants_810_.set_checked(getkey("yn_810_x01") == "y");
}

bool ClinDetailPage::save()
{
    store();
    if (!passes(save_line_item(selection_.k02_view_form, line_.entered())))
        return false;
    // The flag is set first so that the refresh finds the view marked as out of date.
    selection_.refresh_k01_view_form_flag = true;
    selection_.refresh_k01_view_form();
    // A new status may have taken the contract off a list of ordered ones.
    activated();
    return true;
}

void ClinDetailPage::add_to_batch()
{
    clear_status();
    // The members are filled by position, in the order that Shipment declares them. The shipment
    // notice has no box on this page and follows the setting alone.
    const Shipment shipment{selection_.k02_view_form.integer("idnk02_k02"), quantity_.number().to_int(),
        close_invoice_.is_checked(), wants_810_.is_checked(), getkey("yn_856_x01") == "y"};
    const Result<int> line = add_to_edi_batch(shipment);
    if (!passes(line.completion()))
        return;

    // The add has changed rows from the invoice line up to the contract, so views read earlier
    // can't be relied on when the new line is looked up.
    selection_.mark_all_stale();
    selection_.set_k05_to_k02();
    go_to_id(selection_.k05_view_form, "idnk05_k05", *line);
    const Table invoice = idnk04_to_k04_view(selection_.k05_view_form.integer("idnk04_k04"));
    // The notice page opens only if a notice is wanted and the invoice already passes its own
    // rules; otherwise the invoice page comes first.
    frame().show_page(
        shipment.wants_856 && k05_edit(invoice.values()) ? ship_notice_page_number : invoice_page_number);
}

} // namespace tw
