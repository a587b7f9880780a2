#pragma once

#include "viewer/screens/viewer_page.h"
#include "viewer/solicitation_reports.h"

namespace tw {

/// Chooses the items, the report and the printer. Its choices last as long as the viewer.
class PrintPage : public ViewerPage {
public:
    explicit PrintPage(ViewerState& viewer);

private:
    void activated() override;
    void print();

    ReportRequest request_;
    Options choice_ =
        options("items to print", {"all items", "current item", "all selected", "all not selected"})
            .unlabelled()
            .starting_on(3);
};

} // namespace tw
