#pragma once

#include "viewer/screens/viewer_page.h"

namespace tw {

/// All items that are not hidden: here they are sorted, selected and hidden.
class SummaryPage : public ViewerPage {
public:
    explicit SummaryPage(ViewerState& viewer);

private:
    void activated() override;

    std::vector<GridColumn> columns();
    bool order_by(const QString& tag, Direction direction = Direction::ascending);
    void no_sort_inform();
    void sol_sort_finish();
    void do_it();

    Grid list_;
    Options action_ = options("Selection",
        {"set all items selected", "reverse selected items", "set hard hit items selected", "Hide", "Show"})
                          .unlabelled()
                          .across()
                          .starting_on(3);
};

} // namespace tw
