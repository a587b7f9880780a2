#pragma once

#include "platform/ui/grid.h"

#include <optional>
#include <vector>

namespace tw {

/// The columns of one grid, as they are kept between runs.
struct GridEntry {
    struct Column {
        /// "COLUMN3"
        QString name;
        QString source;
        double width = 0;
        int order = 0;
        double font_size = 0;
    };

    /// The grid's full name.
    QString name;
    std::vector<Column> columns;

    /// The count, the name and five fields a column, each followed by SOH.
    QString text() const;
    /// Nothing when the text is malformed.
    static std::optional<GridEntry> parse(const QString& text);
};

/// The grid as it stands.
GridEntry grid_object_to_parm_string(const ui::Grid& grid);

enum class GridMatch { applied, no_entry, does_not_fit };

/// Gives the grid the entry's columns, with their widths and font sizes multiplied by `adjust`.
GridMatch adjust_grid_to_parms(ui::Grid& grid, const std::optional<GridEntry>& entry, double adjust);

/// The entries of a screen's grids, including those of grids that it no longer has.
class GridLayouts {
public:
    GridLayouts() = default;
    /// From the count and the entries, each followed by NUL. What is malformed is left out.
    explicit GridLayouts(const QString& text);
    QString text() const;

    std::optional<GridEntry> find(const QString& grid_name) const;
    /// Notes the grid as it stands.
    void record(const ui::Grid& grid);
    /// Applies the grid's entry to its freshly set up columns, or else scales them; then records it.
    void resize_grid(ui::Grid& grid, double screen_factor);

    /// Multiplies every width and font size.
    void rescale(double factor);
    /// The same at the opening, when the display's width has changed since the screen was closed; but a text
    /// whose count does not agree with its entries is left as it is.
    void adjust_for_resolution_change(double factor);
    /// Sets the grid's columns from its entry, if it has one.
    void apply_to(ui::Grid& grid) const;

private:
    std::vector<GridEntry> entries_;
    bool is_counted_right_ = true;
};

} // namespace tw
