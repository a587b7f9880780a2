#include "admin/screens/diagnostics_screen.h"

#include "core/pub.h"

namespace tw {

DiagnosticsScreen::DiagnosticsScreen()
    : ManagedScreen("diagnostic", {"Tarnwick Diagnostics 3.101", {860, 520}, "Info"})
{
    place(page_frame({&general_, &parameters_, &downloads_, &tools_}));
}

void DiagnosticsScreen::opened()
{
    if (!pub.pub_development_flag)
        tools_.remove();
    general_.run_checks();
    show_status(0, "Tarnwick Diagnostic test completed");
}

void DiagnosticsScreen::page_shown(Page& page)
{
    // The first page leaves the text of the opening in view.
    if (on_page_no != 0)
        clear_status();
    ManagedScreen::page_shown(page);
}

} // namespace tw
