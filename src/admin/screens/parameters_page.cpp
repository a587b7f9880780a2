#include "admin/screens/parameters_page.h"

#include "admin/installation_checks.h"
#include "core/table_access.h"

namespace tw {

ParametersPage::ParametersPage()
    : Page("Parameters"),
      settings_(
          grid("Settings", {{"Parameter Name", "info_type", 150}, {"Parameter Value", "info_value", 250}}))
{
    place(settings_.on_header_double_click([this](const GridColumn&) {
        clear_status();
        copy_.go_top();
    }));
}

ParametersPage::~ParametersPage()
{
    close_view(copy_);
}

void ParametersPage::activated()
{
    if (!copy_) {
        copy_ = listable_settings();
        settings_.show(copy_);
    }
    settings_.focus();
}

} // namespace tw
