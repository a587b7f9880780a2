#pragma once

#include "viewer/screens/item_stepper.h"
#include "viewer/screens/packaging_page.h"

namespace tw {

/// One item at a time, with its history, packaging, destinations and part numbers.
class DetailsPage : public ViewerPage {
public:
    explicit DetailsPage(ViewerState& viewer);

private:
    void activated() override;
    void show_item();

    ItemStepper stepper_;
    TextBox item_no_ = item_box("item no", "item_no").right_aligned().chars(7);
    ItemRowsPage history_;
    PackagingPage packaging_;
    ItemRowsPage destinations_;
    ItemRowsPage part_numbers_;
    PageFrame pages_ = page_frame({&history_, &packaging_, &destinations_, &part_numbers_});
};

} // namespace tw
