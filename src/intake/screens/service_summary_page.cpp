#include "intake/screens/service_summary_page.h"

#include "forms/grid_sort.h"

namespace tw {

ServiceSummaryPage::ServiceSummaryPage(ServiceItems& items)
    : Page("Solicitation Summary"),
      items_(items),
      list_(grid("Items",
          {
              GridColumn("Item", "item_no", 35).on_header_double_click(order_by({})),
              GridColumn("S", "select", 20).editable().on_header_double_click(order_by("select")),
              GridColumn("Description", "desc", 350).on_header_double_click(order_by("desc")),
              GridColumn("Solicitation No.", "solicit_id", 125),
              GridColumn("Agency", "agency", 50),
              GridColumn("Due date", "close_date", 53),
          }))
{
    place(list_.on_header_double_click([this](const GridColumn&) { refuse_to_sort(); }));
}

void ServiceSummaryPage::activated()
{
    items_.set_sol_to_ref(*this);
    if (!list_.table().is_same_as(items_.sol_tab_form))
        list_.show(items_.sol_tab_form);
    screen().set_title(items_.title("summary"));
    list_.focus();
}

Handler ServiceSummaryPage::order_by(const QString& tag)
{
    return [this, tag] {
        clear_status();
        if (!sort_from_top(list_, tag, Direction::ascending))
            refuse_to_sort();
    };
}

} // namespace tw
