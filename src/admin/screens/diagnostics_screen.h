#pragma once

#include "admin/screens/downloads_page.h"
#include "admin/screens/general_page.h"
#include "admin/screens/parameters_page.h"
#include "admin/screens/tools_page.h"

namespace tw {

/// The screen `diagnostic`: how the installation stands, and the settings by which it reaches the maker.
class DiagnosticsScreen : public ManagedScreen {
public:
    DiagnosticsScreen();

    void page_shown(Page& page) override;

private:
    void opened() override;

    GeneralPage general_;
    ParametersPage parameters_;
    DownloadsPage downloads_;
    ToolsPage tools_;
};

} // namespace tw
