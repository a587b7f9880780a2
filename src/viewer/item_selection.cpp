/*
 * Changes which items are selected or hidden, always through select_sol_set. It picks one of three
 * helpers by the action and runs it inside one transaction. Selecting sets a flag, while hiding
 * and showing set and clear deletion marks.
 */
#include "viewer/item_selection.h"

#include "platform/table/transaction.h"

namespace tw {
namespace {

bool has_selected(const Table& items)
{
    return items.find([](const Fields& item) { return item.flag("select"); }).has_value();
}

// Select-all touches only items not yet selected, reverse touches every one, and hard hits are
// counted even when already selected.
bool is_touched(const Fields& item, SelectAction action)
{
    if (action == SelectAction::select_hard_hits)
        return item.optional("match_type") == 1;
    return action == SelectAction::reverse || !item.flag("select");
}

Completion change_flags(Table& items, SelectAction action)
{
    int changed = 0;
    // Walked without a tag, because the current order may be "select" and changing that flag would
    // move rows during the walk.
    for (Row item : items.rows_by({})) {
        if (is_touched(item, action)) {
            item.set("select", action != SelectAction::reverse || !item.flag("select"));
            ++changed;
        }
    }
    if (action == SelectAction::select_hard_hits && has_selected(items))
        tolerate([&] { items.set_order("select"); });
    return changed == 0 ? Completion(2, "No item was changed.") : succeed("%1 items were changed.", changed);
}

Completion hide_unselected(Table& items)
{
    // Without this test, a table with no selection would have every item hidden.
    if (!has_selected(items))
        return {2, "Check at least 1 item or purge the file."};
    for (Row item : items.rows_by({})) {
        if (!item.flag("select"))
            item.mark_deleted();
    }
    return succeed("Unselected items are now hidden.");
}

Completion show_hidden(Table& items)
{
    // Uses records, not rows, because the hidden items must be met here.
    for (Row item : items.records()) {
        if (item.is_deleted())
            item.recall();
    }
    return succeed("Hidden items now revealed.");
}

} // namespace

Completion select_sol_set(Table& items, SelectAction action)
{
    const Completion outcome = or_failure([&] {
        Transaction all_items;
        const Completion done = action == SelectAction::hide ? hide_unselected(items)
            : action == SelectAction::show                   ? show_hidden(items)
                                                             : change_flags(items, action);
        // An exception skips the commit, and or_failure turns it into the result.
        all_items.commit();
        return done;
    });
    items.go_top();
    return outcome;
}

} // namespace tw
