#pragma once

#include "documents/grid_cursor.h"
#include "forms/form.h"

// The list of quote lines that a quote file and the history both show.
namespace tw {

std::vector<GridColumn> quote_line_columns();

/// The grid's columns as the user has arranged them, for the export.
std::vector<ShownColumn> shown_columns(const Grid& lines);

} // namespace tw
