/*
 * Moves the current row of the items table and tells the owning page the outcome. option_ refers
 * either to the viewer's filter or to this object's own, and the button handlers hold this, so a
 * stepper must stay where it was built.
 */
#include "viewer/screens/item_stepper.h"

#include "intake/item_steps.h"

namespace tw {

ItemStepper::ItemStepper(Page& page, ViewerState& viewer, std::function<void(bool)> stepped, Filter filter)
    : page_(page),
      viewer_(viewer),
      stepped_(std::move(stepped)),
      option_(filter == Filter::own ? own_option_ : viewer.sol_vcr_option),
      filter_(options("step through", {"all items", "selected", "not selected"}, variable(option_))
                  .across()
                  .live())
{
}

void ItemStepper::refresh_sol_vcr()
{
    filter_.load();
    // The filter is not consulted, so an enabled button can still find no match.
    prior_.set_enabled(has_item_beyond(viewer_.tables.items, -1));
    next_.set_enabled(has_item_beyond(viewer_.tables.items, +1));
}

void ItemStepper::step_sol_vcr(int step)
{
    viewer_.sol_vcr_option = option_;
    const auto filter = static_cast<StepFilter>(option_);
    const bool found = step_to_item(viewer_.tables.items, filter, step);
    // Set before stepped_, so the page's callback has the last word on the status line.
    found ? page_.clear_status() : page_.show_status(notice_code, no_more_items(filter));
    stepped_(found);
    refresh_sol_vcr();
}

} // namespace tw
