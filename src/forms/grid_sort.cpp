/*
 * Changes the order of a grid's table by tag and then settles the current row. Both functions go
 * through `try_order`, which turns a missing tag or a failing key into false, so the row moves
 * only after the order has been set.
 */
#include "forms/grid_sort.h"

#include "core/completion.h"
#include "forms/control_services.h"

namespace tw {
namespace {

/// A delivered tag may have a key that cannot be evaluated.
bool try_order(Table& table, const QString& tag, std::optional<Direction> direction)
{
    return (tag.isEmpty() || table.has_tag(tag)) && tolerate([&] { table.set_order(tag, direction); });
}

} // namespace

bool sort_column(const ui::Grid& grid, int column)
{
    Table table = grid.table();
    if (!table)
        return false;
    ui::Screen& screen = object_to_top_object(grid);
    const QString& tag = grid.column(column).tag;
    const bool reverses = same_ignoring_case(table.order(), tag) && table.direction() == Direction::ascending;
    // The empty tag is refused before `try_order`, which would take it as the storage order.
    if (tag.isEmpty() || !try_order(table, tag, reverses ? Direction::descending : Direction::ascending))
        return screen.show_status(fail("Column not sortable."));
    if (screen.comp_code_form != 0)
        screen.clear_status();

    // Of ten rows, place 0 moves to 1 and place 9 to 8; a single row stays where it is.
    if (table.place() < 0)
        table.go_top();
    else if (table.count() > 1 && table.place() == 0)
        table.skip(1);
    else if (table.count() > 1 && table.place() == table.count() - 1)
        table.skip(-1);
    return true;
}

bool sort_from_top(const ui::Grid& grid, const QString& tag, std::optional<Direction> direction)
{
    Table table = grid.table();
    if (!table || !try_order(table, tag, direction))
        return false;
    table.go_top();
    return true;
}

} // namespace tw
