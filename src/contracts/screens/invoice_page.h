/*
 * Declares the invoice page, whose boxes are kept as members where the code must reach them again:
 * to recalculate, to fill the terms or to set the focus.
 */
#pragma once

#include "contracts/screens/lists.h"
#include "contracts/screens/shipment_edit_page.h"

namespace tw {

/// The current shipment's invoice and its line.
class InvoicePage : public ShipmentEditPage {
public:
    explicit InvoicePage(Selection& selection);

private:
    Item contract_boxes();
    Item invoice_boxes();
    Item line_boxes();

    Control first_box() const override { return tcn_; }
    void activated() override;
    void fill() override;
    bool save() override;
    void compute_inv_values();
    void void_line();

    // These initialisers use invoice_ and line_, which exist by then because they belong to the
    // base class.
    TextBox tcn_ = invoice_.code("TCN", "tcn");
    NumberBox charges_ = invoice_.number("Shipping Charges", "sacamt", money_mask);
    Combo terms_ = combo("Discount Terms", invoice_.bind("idnk06"));
    // Calculated, like total_, and so made without a binding.
    NumberBox discount_ = number_box("Am't", money_mask).read_only();
    NumberBox quantity_ = line_.number("Invoice Quantity", "invqty");
    NumberBox price_ = line_.number("Unit Price", "inv_up", price_mask);
    NumberBox total_ = number_box("Total", money_mask).read_only();
};

} // namespace tw
