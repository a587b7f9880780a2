#pragma once

#include "platform/ui/screen.h"

#include <memory>

namespace tw {

class LayoutManager;

/// A screen in the care of the layout manager, whose grids sort by a double-click on a header. It makes
/// all the manager's calls itself: at the opening, for each page, grid and resize, and at the close.
class ManagedScreen : public ui::Screen {
public:
    /// Its layout is stored under `screen_key`.
    ManagedScreen(QString screen_key, Design design);
    ~ManagedScreen() override;

    /// From the screen's opening on.
    LayoutManager& layout_manager() { return *manager_; }

    void page_shown(ui::Page& page) override;
    void grid_set_up(ui::Grid& grid) override;
    void grid_columns_changed(ui::Grid& grid) override;
    void header_double_clicked(ui::Grid& grid, int column) override;
    void resized_by_user() override;
    void zoom(double step) override;

private:
    void start_layout() override;
    void end_layout() override;

    QString screen_key_;
    std::unique_ptr<LayoutManager> manager_;
};

} // namespace tw
