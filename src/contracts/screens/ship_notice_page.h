/*
 * Declares the shipment notice page, which keeps as members the box that takes the focus and the
 * check box that is set by code rather than loaded.
 */
#pragma once

#include "contracts/screens/shipment_edit_page.h"

namespace tw {

/// The shipment notice (856) of the current shipment's invoice.
class ShipNoticePage : public ShipmentEditPage {
public:
    explicit ShipNoticePage(Selection& selection);

private:
    Item shipment_boxes();
    Item notice_boxes();

    Control first_box() const override { return tracking_; }
    void activated() override;
    void fill() override;
    bool save() override;

    TextBox tracking_ = invoice_.text("Tracking No.", "rteref");
    // Belongs to no column; save hands its state over separately.
    CheckBox set_as_default_ = check_box("Set as default").quiet();
};

} // namespace tw
