#pragma once

#include "viewer/screens/item_stepper.h"

namespace tw {

/// The solicitation's own text for one item at a time.
class ItemTextPage : public ViewerPage {
public:
    explicit ItemTextPage(ViewerState& viewer);

private:
    void activated() override;
    void show_item();
    void print();

    ItemStepper stepper_;
    EditBox text_ =
        edit_box("Solicitation text", item_value("sol_text")).unlabelled().read_only().fixed_font();
};

} // namespace tw
