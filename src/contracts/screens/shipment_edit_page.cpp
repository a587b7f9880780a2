/*
 * Gives the invoice and notice pages their common course: open the shipment's rows, load the
 * boxes, and hold the page as changed while the stored invoice fails its check.
 */
#include "contracts/screens/shipment_edit_page.h"

#include "contracts/rule_sets.h"

namespace tw {

bool ShipmentEditPage::begin(const QString& no_shipment_text)
{
    selection_.open_invoice();
    // Named with its class, because the override below does nothing while the stored invoice
    // fails.
    EditPage::undo();
    if (!require_rows(selection_.k05_view_form, no_shipment_text))
        return false;
    // A failed check also leaves its message and focus in place.
    set_changed(!stored_invoice_passes());
    return !is_changed();
}

void ShipmentEditPage::set_changed(bool changed)
{
    EditPage::set_changed(changed);
    if (!changed)
        first_box().focus();
}

void ShipmentEditPage::fill()
{
    invoice_.take(selection_.k04_view_inv);
    line_.take(selection_.k05_view_inv);
    load();
}

void ShipmentEditPage::undo()
{
    if (stored_invoice_passes())
        EditPage::undo();
}

bool ShipmentEditPage::stored_invoice_passes()
{
    return passes(edit_invoice_views(selection_.k04_view_inv.values(), selection_.k05_view_inv.values()));
}

} // namespace tw
