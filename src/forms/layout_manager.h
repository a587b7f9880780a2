#pragma once

#include "forms/grid_layouts.h"
#include "platform/ui/screen.h"

#include <optional>

namespace tw {

/// Scales one open screen as a whole, and keeps its factor, its position and its grids' columns between runs.
class LayoutManager {
public:
    /// Reads the stored layout, and places and scales the screen, which has its design size.
    LayoutManager(ui::Screen& screen, const QString& screen_key);

    /// The product of all factors applied since the screen opened.
    double factor() const { return factor_; }
    const QString& key() const { return key_; }
    GridLayouts& grids() { return grids_; }

    /// Colours the captions and brings the page, now the active one, up to date.
    void begin_page(ui::Page& page);
    /// After the grid has been given its table and columns.
    void resize_grid(ui::Grid& grid) { grids_.resize_grid(grid, factor_); }
    /// Scales the screen to the size that the user has given it, keeping its proportions.
    void resize_event();
    /// Stores the layout, unless the main window has changed its width during the run.
    void end(bool keep_factor = true, bool keep_position = true);

    /// Keep the screen's size and position, and bring them back.
    void push_form();
    void pop_form();
    /// Forgets the layout and closes the screen.
    void reset_form();
    /// Records those grids afresh that have an entry.
    void save_grids();

private:
    void scale_to(double factor);
    double usable_width() const;

    ui::Screen& screen_;
    QString key_;
    QSize design_size_;
    /// The screen's size when it was last scaled.
    QSize recorded_size_;
    double factor_ = 1;
    GridLayouts grids_;
    std::optional<QRect> pushed_;
};

} // namespace tw
