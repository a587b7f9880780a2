/*
 * Shows tables in grids so that a header can sort them, and swaps two grids in one place.
 */
#include "contracts/screens/lists.h"

#include "core/table_access.h"
#include "forms/grid_sort.h"

namespace tw {

void show_list(Grid& grid, Table list)
{
    // Without this, each activation would add the tags again.
    if (grid.table().is_same_as(list))
        return;
    for (int number = 1; number <= grid.column_count(); ++number) {
        const QString& name = grid.column(number).source;
        // A flag is sorted as 1 or 0. The tag keeps the column's name, by which
        // header_double_clicked asks for it.
        const bool is_flag = list.value(name).kind() == Value::Kind::flag;
        add_tag(list, name, is_flag ? fmt("IIF(%1,1,0)", name) : name);
    }
    grid.show(list);
}

void ListScreen::header_double_clicked(Grid& grid, int column)
{
    clear_status();
    sort_from_top(grid, grid.column(column).source);
}

TwoGrids::TwoGrids(Grid first, Grid second)
    : grids_{first, second},
      first_page_("First list", first),
      second_page_("Second list", second),
      frame_(page_frame({&first_page_, &second_page_}).without_tabs())
{
}

void TwoGrids::show(int number, const Table& list)
{
    // Numbers count from 1 and the array from 0; at() throws for others.
    Grid& grid = grids_.at(number - 1);
    frame_.show_page(number);
    show_list(grid, list);
    grid.focus();
}

} // namespace tw
