#include "viewer/screens/viewer_screen.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "core/table_access.h"
#include "viewer/screens/details_page.h"
#include "viewer/screens/export_page.h"
#include "viewer/screens/print_page.h"
#include "viewer/screens/summary_page.h"
#include "viewer/screens/text_page.h"

namespace tw {
namespace {

/// A stored layout is at least this long once the viewer has been closed for the first time.
constexpr int shortest_layout_value = 34;

class ViewerScreen : public ManagedScreen {
public:
    ViewerScreen(const QString& reference, const NoticeTables& tables)
        : ManagedScreen("sol_main",
            {"Tarnwick solicitation no " + reference, {1240, 620}, "info", StatusColours::with_notice}),
          state_{reference, tables}
    {
        std::vector<Page*> pages{
            &summary_, &details_, &text_, internet_.get(), quote_.get(), &print_, &export_};
        std::erase(pages, nullptr);
        place(page_frame(pages));
    }

    void page_shown(Page& page) override
    {
        ManagedScreen::page_shown(page);
        page.set_caption_colour(Qt::red);
    }

private:
    void opened() override
    {
        if (getkey("SOL_MAIN.rsz").size() >= shortest_layout_value)
            return;
        move({0, 0});
        resize(desk().inner_size());
        resized_by_user();
    }

    ViewerState state_;
    SummaryPage summary_{state_};
    DetailsPage details_{state_};
    ItemTextPage text_{state_};
    std::unique_ptr<Page> internet_ =
        getkey("sol:browser_page_enabled") == "no" ? nullptr : viewer_hooks.internet_page(state_);
    std::unique_ptr<Page> quote_ = viewer_hooks.quote_page(state_);
    PrintPage print_{state_};
    ExportPage export_{state_};
};

} // namespace

void sol_main(const QString& reference, const NoticeTables& tables)
{
    ViewerScreen(trim_right(reference), tables).run_modal();
}

namespace {

Completion open_viewer(const QString& reference)
{
    Result<NoticeTables> tables = open_notice_tables(pub.pub_ref_tab);
    if (!tables)
        return tables.completion();
    Table& items = tables->items;
    if (const auto first = items.rows_by({}).first(); first && first->text("ref_no") != reference)
        return fail("Notice %1, %2 not found. (2103)", reference, first->text("ref_no"));

    // Only the sort by CAGE needs it, so a table that cannot take it is shown all the same.
    tolerate([&] { add_tag(items, "mfg_cage"); });
    sol_main(reference, *tables);
    return started("ref_no_to_sol_form");
}

} // namespace

Completion ref_no_to_sol_form(const QString& reference)
{
    // The viewer needs work files of its own before it can show a notice; once it is open, its buttons tell
    // of a full disk themselves.
    const Completion viewed = unless_disk_full([&] { return open_viewer(reference); });
    return on_full_disk(viewed, fmt("notice %1 could not be opened", trim(reference)));
}

} // namespace tw
