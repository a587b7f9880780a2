#include "intake/screens/notice_grid.h"

#include "core/pub.h"
#include "intake/notice_actions.h"

namespace tw {

Grid notice_grid(Panel& page, Handler view)
{
    const auto order_by = [&page](const char* tag, Direction direction) {
        return [&page, tag, direction] {
            page.clear_status();
            pub.pub_ref_tab.set_order(tag, direction);
            pub.pub_ref_tab.go_top();
        };
    };
    return grid("Notices",
        {
            GridColumn("Reference", "ref_no", 100)
                .sorted_by("ref")
                .on_header_double_click(order_by("ref", Direction::descending))
                .on_double_click(std::move(view)),
            GridColumn("Dated", "ref_date", 60)
                .sorted_by("date")
                .on_header_double_click(order_by("date", Direction::ascending)),
            GridColumn("Items", "item_count", 50),
            GridColumn("Our Reference", "our_ref", 200).editable(),
        })
        .on_header_double_click([&page](const GridColumn&) { page.show_status(1, "Not sortable."); });
}

void begin_ref_tab(Grid& notices)
{
    show_newest_first();
    notices.show(pub.pub_ref_tab);
}

void show_start_up_text(Screen& screen, const QString& text)
{
    screen.show_status(text.size() > 1 ? 1 : 0, text);
    screen.comp_code_form = 0;
}

} // namespace tw
