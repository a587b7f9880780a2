/*
 * Shows one item's text with controls to step through the items and print. Activation and stepping
 * both lead to show_item.
 */
#include "viewer/screens/text_page.h"

#include "viewer/solicitation_reports.h"

namespace tw {

ItemTextPage::ItemTextPage(ViewerState& viewer)
    : ViewerPage("solicitation text", viewer), stepper_(*this, viewer, [this](bool) { show_item(); })
{
    place(Stack{
        Line{item_box("item no", "item_no").right_aligned().chars(7), select_box(), stretch,
            stepper_.controls()},
        text_,
        Line{item_box("your part no", "vpn").chars(34), stretch, button("print text", [this] { print(); })},
    });
}

void ItemTextPage::activated()
{
    stepper_.refresh_sol_vcr();
    show_item();
}

void ItemTextPage::show_item()
{
    // Must come first, as the status below depends on the newly loaded text.
    load();
    show_status(0, is_blank(text_.text()) ? " " : "Solicitation text available.");
    text_.focus();
}

void ItemTextPage::print()
{
    show_status(0, "Printing started.");
    // Only the printer is given; the other fields keep the defaults of ReportRequest.
    show_status(print_sol(viewer_.tables, {.printer = viewer_.hardcopy_printer}));
}

} // namespace tw
