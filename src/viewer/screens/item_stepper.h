#pragma once

#include "viewer/screens/viewer_page.h"

namespace tw {

/// "prior" and "next" with their filter: a member of each page that steps through the items.
class ItemStepper {
public:
    /// Whether the page shows the viewer's filter, or keeps its own and hands that to the viewer at a step.
    enum class Filter { shared, own };

    /// `stepped` runs after each step, when the status line says whether another item was found.
    ItemStepper(Page& page, ViewerState& viewer, std::function<void(bool found)> stepped,
        Filter filter = Filter::shared);

    Item controls() const { return Line{filter_, prior_, next_}; }
    /// Shows the filter, and enables each button while any item lies in its direction.
    void refresh_sol_vcr();

private:
    void step_sol_vcr(int step);

    Page& page_;
    ViewerState& viewer_;
    std::function<void(bool)> stepped_;
    int own_option_ = 1;
    int& option_;
    Options filter_;
    Button prior_ = button("prior", [this] { step_sol_vcr(-1); });
    Button next_ = button("next", [this] { step_sol_vcr(+1); }).as_default();
};

} // namespace tw
