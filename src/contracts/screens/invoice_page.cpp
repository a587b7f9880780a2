/*
 * Edits the invoice and the invoice line of the current shipment as one page. Loading fills the
 * boxes from the two stored rows and then works out the total and the discount, which are not
 * stored from here. Saving joins both sets of entries, marks the lists stale and, if the shipment
 * notice then fails its check, hands the user on to that page. Voiding switches the page off.
 */
#include "contracts/screens/invoice_page.h"

#include "contracts/contract_edits.h"
#include "contracts/contract_views.h"
#include "contracts/invoice_assembly.h"
#include "contracts/payment_terms.h"
#include "contracts/rule_sets.h"

namespace tw {

InvoicePage::InvoicePage(Selection& selection) : ShipmentEditPage("Invoice", selection)
{
    const Handler compute = [this] { compute_inv_values(); };
    // The loop copies the boxes, but a copy stands for the same control, so the handler reaches
    // the placed ones.
    for (NumberBox box : {charges_, quantity_, price_})
        box.on_change(compute);
    terms_.on_change(compute);

    // The contacts lie beside the line rather than in the top row, so that the page fits a display 1024
    // pixels wide with its text at the readable size.
    place(Stack{
        Line{Group{"Contract", contract_boxes()}, Group{"Invoice and Shipment", invoice_boxes()}},
        Line{Group{"Invoice Line", line_boxes()}.share(3), invoice_.contacts()},
        stretch,
        save_and_undo({button("Void", [this] { void_line(); })}),
    });
}

Item InvoicePage::contract_boxes()
{
    return Form{
        Line{invoice_.code("Contract No", "po_no").chars(20), invoice_.code("Release", "rel_no").chars(7),
            stretch},
        tcn_,
        Line{invoice_.code("Paying Office", "pr_cod"), invoice_.code("CAO Office", "c4_cod"), stretch},
        invoice_.ship_to(),
        invoice_.code("Mark For", "mf_cod"),
        invoice_.code("Payee CAGE", "pe_cod"),
    };
}

Item InvoicePage::invoice_boxes()
{
    const auto explain_codes = [this] { show_status(0, "Use I260 for shipping charges, F460 for postage."); };
    return Form{
        Line{invoice_.text("Invoice Number", "inv_no").chars(12),
            date_box("Date", invoice_.bind("invdte")).known_as("Invoice Date"), stretch},
        Line{invoice_.code("Shipment Number", "shipno").chars(12),
            date_box("Date", invoice_.bind("shpdte")).known_as("Shipment Date"),
            check_box("Final", invoice_.bind("finals")), stretch},
        invoice_.text("Gov't Bill of Lading", "bol_no"),
        decode_combo("Ship Via", "91", invoice_.bind("shpvcd")).chars(24),
        Line{charges_,
            combo("Code", invoice_.bind("saccod")).choices({"I260", "F460"}).chars(7).on_enter(explain_codes),
            stretch},
        Line{terms_.chars(24), discount_.chars(11), stretch},
        invoice_.request("EDI invoice (810)", "yn_810"),
    };
}

Item InvoicePage::line_boxes()
{
    return Stack{
        Form{Line{line_.code("CLIN", "clin"), quantity_, line_.code("Unit measure", "inv_ui"), stretch},
            Line{price_, total_, stretch}},
        line_.product(),
    };
}

void InvoicePage::activated()
{
    begin("Use the 'CLIN Detail' page to create an EDI transaction. Then use this page to edit the invoice.");
}

void InvoicePage::fill()
{
    // The terms are added at the first fill and kept. They must be there before the base loads the
    // boxes, or the stored id would find no entry to select. The blank entry, with the value 0,
    // comes first and means no terms.
    if (terms_.texts().isEmpty()) {
        terms_.add(" ", 0);
        for (const Row terms : selection_.k06_view_form.rows())
            terms_.add(trim(terms.text("trmdes_k06")), terms.value("idnk06_k06"));
    }
    ShipmentEditPage::fill();
    // A stored id that matches no entry leaves nothing selected; the blank entry at index 0 takes
    // its place.
    if (terms_.index() < 0)
        terms_.set_index(0);
    // The total and discount boxes have no binding, so loading leaves them as they were for the
    // shipment before.
    compute_inv_values();
}

void InvoicePage::compute_inv_values()
{
    const Decimal total = extend_value(quantity_.number(), price_.number());
    total_.set_number(total);
    // The discount counts the shipping charges, while the Total box shows the line alone: with a
    // line of 100 and charges of 20, Total shows 100 and the discount is taken on 120.
    discount_.set_number(
        discount_on(total + charges_.number(), idnk06_to_k06_view(terms_.value().integer())));
}

bool InvoicePage::save()
{
    store();
    // A copy of the invoice's entries with the line's added, so that save_invoice gets both
    // tables' values in one set.
    const Values entries = Values(invoice_.entered()).set(line_.entered());
    if (!passes(save_invoice(selection_.k04_view_inv, selection_.k05_view_inv, entries)))
        return false;
    // Comes before the notice is checked, since the invoice has been saved whichever way that
    // check goes.
    selection_.mark_all_stale();
    // The check reads the invoice row, not the entries of this page.
    if (edit_856(selection_.k04_view_inv.values()))
        return true;

    // The ship notice's page locks the screen in its turn, and a success here would unlock it again.
    set_changed(false);
    frame().show_page(ship_notice_page_number);
    return false;
}

void InvoicePage::void_line()
{
    clear_status();
    // A refusal leaves the page as it was, with the reason shown.
    if (!passes(void_shipment(selection_.k05_view_inv.integer("idnk05_k05"))))
        return;
    set_changed(false);
    selection_.mark_all_stale();
    // The rows shown are now void, so the page stays off until it is left; left() switches it on
    // again, and the next activation reopens the stale lists.
    set_enabled(false);
}

} // namespace tw
