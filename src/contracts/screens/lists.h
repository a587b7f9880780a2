#pragma once

#include "forms/form.h"

namespace tw {

inline const QString money_mask = "###,###,###.##";

/// Gives the list a tag for each of the grid's columns and shows it, unless the grid shows it already.
void show_list(Grid& grid, Table list);

/// A screen whose grids sort by a column in one direction only, and then begin at their first row.
class ListScreen : public ManagedScreen {
public:
    using ManagedScreen::ManagedScreen;
    void header_double_clicked(Grid& grid, int column) override;
};

/// Two grids in one place, of which one is shown. Each keeps its own column layout.
class TwoGrids {
public:
    TwoGrids(Grid first, Grid second);

    PageFrame frame() const { return frame_; }
    /// Shows the list in that grid, 1 or 2, and gives it the focus.
    void show(int number, const Table& list);

private:
    std::array<Grid, 2> grids_;
    Page first_page_;
    Page second_page_;
    PageFrame frame_;
};

} // namespace tw
