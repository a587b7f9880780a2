#pragma once

#include "platform/ui/grid.h"

namespace tw {

/// Orders the grid's table by the tag of that column, from 1: ascending, or descending when it is the
/// ascending order already. The current row stays, but one that ends up first or last gives way to its
/// neighbour. Without such a tag the status line says so, and the result is false.
bool sort_column(const ui::Grid& grid, int column);

/// Puts the grid's table in a fixed order, on its first row. The empty tag is the storage order.
/// False, with nothing changed, when the table has no such tag or the tag cannot be used.
bool sort_from_top(const ui::Grid& grid, const QString& tag, std::optional<Direction> direction = {});

} // namespace tw
