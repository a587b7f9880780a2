/*
 * Passes a screen's events on to its LayoutManager, except the double-click on a header, which
 * goes to sort_column. start_layout must run first, as the other handlers use the manager without
 * a check.
 */
#include "forms/managed_screen.h"

#include "forms/grid_sort.h"
#include "forms/layout_manager.h"

namespace tw {

ManagedScreen::ManagedScreen(QString screen_key, Design design)
    : Screen(std::move(design)), screen_key_(std::move(screen_key))
{
    set_resizable();
}

// Defined here because the header only declares LayoutManager, and unique_ptr needs the complete
// type to delete it.
ManagedScreen::~ManagedScreen() = default;

void ManagedScreen::start_layout()
{
    manager_ = std::make_unique<LayoutManager>(*this, screen_key_);
}

void ManagedScreen::page_shown(ui::Page& page)
{
    manager_->begin_page(page);
}

void ManagedScreen::grid_set_up(ui::Grid& grid)
{
    manager_->resize_grid(grid);
}

void ManagedScreen::grid_columns_changed(ui::Grid& grid)
{
    manager_->grids().record(grid);
}

void ManagedScreen::header_double_clicked(ui::Grid& grid, int column)
{
    sort_column(grid, column);
}

void ManagedScreen::resized_by_user()
{
    manager_->resize_event();
}

void ManagedScreen::zoom(double step)
{
    manager_->zoom(step);
}

void ManagedScreen::end_layout()
{
    manager_->end();
}

} // namespace tw
