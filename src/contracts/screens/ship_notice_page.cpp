/*
 * Edits the carrier, package and tracking data of the current shipment's notice, beside read-only
 * facts from its invoice and line. Activation checks the stored invoice first and then reminds the
 * user if no notice has been requested. Saving stores the boxes and passes the invoice's entries
 * on, together with the choice to make them the defaults.
 */
#include "contracts/screens/ship_notice_page.h"

#include "contracts/contract_defaults.h"
#include "contracts/contract_edits.h"

namespace tw {

ShipNoticePage::ShipNoticePage(Selection& selection) : ShipmentEditPage("856", selection)
{
    place(Stack{
        Line{Group{"Shipment", shipment_boxes()}, Group{"Shipment Notice", notice_boxes()}},
        Line{invoice_.address("Paying Office", "pr"), invoice_.address("Pay To", "pe"),
            invoice_.address("Ship To", "st")},
        stretch,
        save_and_undo(),
    });
}

Item ShipNoticePage::shipment_boxes()
{
    const auto date = [this](const QString& stem, const QString& name) {
        // The boxes share the caption "Date", so each gets a name of its own.
        return invoice_.shown("Date", stem).chars(12).known_as(name);
    };
    return Form{
        Line{invoice_.shown("Contract No", "po_no").chars(20), invoice_.shown("Release", "rel_no").chars(7),
            stretch},
        Line{invoice_.shown("Invoice Number", "inv_no").chars(12), date("invdte", "Invoice Date"), stretch},
        Line{invoice_.shown("Shipment No.", "shipno").chars(12), date("shpdte", "Shipment Date"), stretch},
        Line{line_.shown("CLIN", "clin").chars(12), line_.number("Quantity", "invqty").read_only(),
            line_.shown("UM", "inv_ui").chars(5).known_as("Quantity UM"), stretch},
    };
}

Item ShipNoticePage::notice_boxes()
{
    return Form{
        Line{invoice_.request("EDI shipment notice (856)", "yn_856"), set_as_default_, stretch},
        Line{invoice_.text("Carrier Code", "sh_cod"), invoice_.text("Carrier/Routing", "rtedes"), stretch},
        tracking_.chars(34),
        Line{invoice_.text("Package Type", "pkgcod"), invoice_.number("No of Packages", "pkgqty"), stretch},
        Line{invoice_.number("Shipping Weight", "shp_wt", "###,###.#"),
            decode_combo("UM", "355", invoice_.bind("swt_ui")).chars(22), stretch},
    };
}

void ShipNoticePage::activated()
{
    // False when there is no shipment or the stored invoice breaks a rule. The message for that is
    // already showing, and the reminder below must not replace it.
    const bool is_sound = begin(
        "Use the 'CLIN Detail' page to create an EDI transaction. Then use the 'Invoice' page to edit the shipment.");
    if (is_sound && selection_.k04_view_inv.text("yn_856_k04") != "y")
        show_status(1, "Check the 'EDI shipment notice (856)'  box to request this transaction.");
}

void ShipNoticePage::fill()
{
    ShipmentEditPage::fill();
    // Suggests the default while the carrier data is incomplete: one empty carrier column in the
    // stored row checks the box, and with every one filled it is cleared. The box has no binding,
    // so load() does not set it.
    set_as_default_.set_checked(std::ranges::any_of(carrier_stems(), [this](const QString& stem) {
        return selection_.k04_view_inv.value(column_of(ContractTable::k04, stem)).is_empty();
    }));
}

bool ShipNoticePage::save()
{
    // Must come first, since entered() holds what the last store read from the boxes.
    store();
    return passes(
        save_shipment_notice(selection_.k04_view_inv, invoice_.entered(), set_as_default_.is_checked()));
}

} // namespace tw
