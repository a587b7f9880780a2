/*
 * Finds items by part number or NSN and acts on the row chosen in the result grid. query replaces
 * found_ and enables the action controls only when it holds rows; do_it then opens the notice of
 * the current row and either quotes the item or shows the whole solicitation.
 */
#include "viewer/screens/query_screen.h"

#include "forms/grid_sort.h"
#include "viewer/item_query.h"
#include "viewer/screens/viewer_page.h"
#include "viewer/screens/viewer_screen.h"

namespace tw {

QueryScreen::QueryScreen()
    : Screen({"Tarnwick Solicitation Query", {1080, 540}, "Status"}),
      list_(grid("Items found",
          {{"Reference", "ref_no", 80}, {"item", "item_no", 35}, {"CAGE", "mfg_cage", 50},
              {"part number", "part_no", 130}, {"description", "desc", 190}, {"nsn", "nsn", 115},
              {"quantity", "qty", 60}, {"um", "unit", 28}, {"agency", "agency", 55},
              {"due date", "close_date", 75}, {"your part no", "vpn", 120}}))
{
    list_.hidden().on_header_double_click([this](const GridColumn& column) {
        clear_status();
        sort_from_top(list_, column.tag);
    });
    place(Stack{
        Line{kind_, key_, button("Query", [this] { query(); }).as_default()},
        list_,
        Line{stretch, action_, do_it_},
    });
}

void QueryScreen::query()
{
    clear_status();
    // The items found are gathered in a work table, which a full disk leaves unmade.
    std::optional<Result<Table>> result;
    // On a full disk result stays unset, which is why it is an optional.
    const Completion queried = unless_disk_full([&] {
        result.emplace(query_items(static_cast<QueryKey>(kind_.chosen()), key_.text()));
        return result->completion();
    });
    // Leaving here guards the double dereference below, and an earlier list stays as it was.
    if (!show_status(on_full_disk(queried, "the query was not run")))
        return;
    found_ = **result;
    // found_ now stands for a new table, so the grid has to be given it again.
    list_.show(found_);
    list_.set_visible(true);
    action_.set_enabled(!found_.is_empty());
    do_it_.set_enabled(!found_.is_empty());
}

void QueryScreen::do_it()
{
    const QString reference = trim(found_.text("ref_no"));
    const Result<NoticeTables> notice = open_found_item(found_);
    // Neither action can go on without the notice, so its failure is reported first.
    if (!notice) {
        show_status(notice.completion());
    } else if (action_.chosen() == 2) {
        show_status(0, "Openning solicitation file " + reference);
        sol_main(reference, *notice);
    } else {
        // Shown before the hook runs; the outcome of the quote then replaces it.
        show_status(succeed("Quoting solicitation file %1 item %2", reference, found_.integer("item_no")));
        const Completion quoted = viewer_hooks.quote_item(*notice);
        show_status(quoted ? 0 : 1, quoted.text());
    }
    list_.focus();
}

} // namespace tw
