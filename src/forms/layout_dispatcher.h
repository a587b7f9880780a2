#pragma once

#include "core/completion.h"
#include "forms/managed_screen.h"
#include "platform/ui/grid.h"

namespace tw {

/// What an operation of `form_resize_function` works on, besides the screen.
struct LayoutSubject {
    ui::Page* page = nullptr;
    /// Also for the operations on one of its columns.
    ui::Grid* grid = nullptr;
    bool keep_factor = true;
    bool keep_position = true;
};

/// The layout manager's operations by name. Returns the screen's factor for "get_resize_factor", 1 for an
/// unknown name and 0 otherwise.
double form_resize_function(
    const QString& operation, ManagedScreen& screen, const LayoutSubject& subject = {});

/// Scales a control that was added to an open screen at its design size.
void form_resize_new_object(ManagedScreen& screen, QWidget& control);

/// A grid's columns have no objects of their own: they go by these names in the stored layouts.
QString column_no_to_column_name(int number);
const ui::GridColumn& column_no_grid_to_column_object(const ui::Grid& grid, int number);

// Aids for a developer; each gives a work table.

/// The screen's layout (code cef): a row for each page that is behind the screen's factor, or else one row.
Table form_to_cef(ManagedScreen& screen);
/// The grid's stored entry (code cz1), after a box has shown how many fields it has.
Table grid_to_cz1_tab(ManagedScreen& screen, const ui::Grid& grid);

} // namespace tw
