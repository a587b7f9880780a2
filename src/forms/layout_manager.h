#pragma once

#include "forms/grid_layouts.h"
#include "forms/scaling.h"
#include "platform/ui/screen.h"

#include <optional>

namespace tw {

struct LayoutValue;
struct OpeningLayout;

/// Scales one open screen as a whole, and keeps its factor, its position and its grids' columns between runs.
class LayoutManager {
public:
    /// Reads the stored layout, and places and scales the screen, which has its design size.
    LayoutManager(ui::Screen& screen, const QString& screen_key);

    /// The product of all factors applied since the screen opened. Its controls are drawn at this factor, or
    /// at the least that keeps their text readable where this is smaller.
    double factor() const { return factor_; }
    double drawn_factor() const { return std::max(factor_, least_readable_factor_); }
    const QString& key() const { return key_; }
    GridLayouts& grids() { return grids_; }

    /// Colours the captions and brings the page, now the active one, up to date.
    void begin_page(ui::Page& page);
    /// After the grid has been given its table and columns.
    void resize_grid(ui::Grid& grid) { grids_.resize_grid(grid, drawn_factor()); }
    /// Scales the screen to the size that the user has given it, keeping its proportions.
    void resize_event();
    /// Ctrl+Plus and Ctrl+Minus: scales the screen by exactly that step, so that a step back gives every
    /// font its size again. Not below the readable size, nor beyond the main window.
    void zoom(double step);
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
    /// Where text keeps its readable size, the controls need more room than the factor gives: the screen then
    /// takes the size `shown`, as far as they fill it, and scrolls the rest.
    void scale_to(double factor, const QSize& shown = {});
    /// Scales it, and its grids' columns with it.
    void rescale(double factor, const QSize& shown = {});
    double usable_width() const;
    /// What the stored columns are multiplied by when the display has changed since they were stored.
    double drawn_grid_factor(const LayoutValue& stored, const OpeningLayout& opening) const;

    ui::Screen& screen_;
    QString key_;
    QSize design_size_;
    /// The screen's size when it was last scaled.
    QSize recorded_size_;
    double factor_ = 1;
    double least_readable_factor_ = 1;
    ZoomSteps zoom_steps_;
    GridLayouts grids_;
    std::optional<QRect> pushed_;
};

} // namespace tw
