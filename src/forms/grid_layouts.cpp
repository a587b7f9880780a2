/*
 * Keeps the column widths, places and font sizes of grids as text and puts them back on the grids.
 * A grid is read into a `GridEntry`, `GridLayouts` holds the entries by grid name, and its
 * constructor and `text()` carry them from and to a string. `resize_grid` applies a stored entry,
 * or scales the grid when there is none, and then records the result, so later calls work from
 * what the grid really has.
 */
#include "forms/grid_layouts.h"

#include "core/logging.h"
#include "platform/base/text.h"

namespace tw {
namespace {

constexpr QChar entry_end(0);
constexpr QChar field_end(1);
constexpr int fields_a_column = 5;
constexpr size_t most_columns_matched = 39;
constexpr size_t most_entries = 99;

// Two parts, each followed by `end`, split into both and an empty rest, which is dropped. An empty
// text gives no parts, and a last part without its end is kept.
QStringList ended_by(QChar end, const QString& text)
{
    QStringList parts = text.split(end);
    if (parts.back().isEmpty())
        parts.removeLast();
    return parts;
}

int whole(double number)
{
    // Casting a double beyond the range of int is undefined, so it is first cut to a million
    // either way.
    return static_cast<int>(std::clamp(number, -1e6, 1e6));
}

/// False when the grid has no column of that name.
bool apply_column(ui::Grid& grid, const GridEntry::Column& column, double width, double font_size)
{
    for (int number = 1; number <= grid.column_count(); ++number) {
        if (same_ignoring_case(column.name, fmt("Column%1", number))) {
            // Widths are rounded to the nearest whole; font sizes are cut, so a caller that wants
            // rounding adds the half itself. The tiny addend keeps a size such as 10.9999999 from
            // falling to 10.
            grid.set_column_layout(number, {whole(width + 0.5), column.order, whole(font_size + 1e-6)});
            return true;
        }
    }
    return false;
}

/// Putting one column in its place shifts the others, so the places are given out from the left.
std::vector<GridEntry::Column> from_left_to_right(std::vector<GridEntry::Column> columns)
{
    std::stable_sort(
        columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    return columns;
}

/// A column whose source has been lengthened is no longer the one that was stored.
bool is_dropped(const GridEntry::Column& stored, const GridEntry& current)
{
    for (const GridEntry::Column& column : current.columns) {
        // A stored source "item.qty" is dropped when the column now has "item.qty_total";
        // "item.price" would not match, and the search would go on. An empty stored source counts
        // as lengthened by any text.
        if (column.name.startsWith(stored.name) && column.source.startsWith(stored.source))
            return column.source != stored.source;
    }
    return false;
}

} // namespace

QString GridEntry::text() const
{
    QStringList fields{to_text(columns.size()), name};
    for (const Column& column : columns)
        fields << column.name << column.source << to_text(whole(column.width + 0.5)) << to_text(column.order)
               << QString::number(column.font_size, 'f', 3);
    return fields.join(field_end) + field_end;
}

std::optional<GridEntry> GridEntry::parse(const QString& text)
{
    const QStringList fields = ended_by(field_end, text);
    // Three columns need exactly 2 + 5 * 3 = 17 fields. The product is taken in 64 bits, since a
    // huge count would overflow an int.
    if (fields.size() < 2
        || fields.size() != 2 + qint64(fields_a_column) * Decimal::leading(fields[0]).clamped_int())
        return std::nullopt;
    GridEntry entry{fields[1]};
    for (qsizetype at = 2; at < fields.size(); at += fields_a_column) {
        const auto number = [&](int field) { return Decimal::leading(fields[at + field]); };
        entry.columns.push_back({fields[at], fields[at + 1], number(2).to_double(), number(3).clamped_int(),
            number(4).to_double()});
    }
    return entry;
}

GridEntry grid_object_to_parm_string(const ui::Grid& grid)
{
    GridEntry entry{ui::full_name(grid.widget())};
    for (int number = 1; number <= grid.column_count(); ++number) {
        const auto [width, order, font_size] = grid.column_layout(number);
        entry.columns.push_back(
            {fmt("COLUMN%1", number), grid.column(number).source, 1.0 * width, order, 1.0 * font_size});
    }
    return entry;
}

GridMatch adjust_grid_to_parms(ui::Grid& grid, const std::optional<GridEntry>& entry, double adjust)
{
    const GridEntry current = grid_object_to_parm_string(grid);
    // `resize_grid` answers this result by scaling, but leaves the grid as set up when an entry
    // does not fit.
    if (!entry || std::max(entry->columns.size(), current.columns.size()) > most_columns_matched)
        return GridMatch::no_entry;
    std::vector<GridEntry::Column> columns = entry->columns;
    if (std::any_of(
            columns.begin(), columns.end(), [&](const auto& stored) { return is_dropped(stored, current); }))
        return GridMatch::does_not_fit;

    // Nothing is applied from the first column on that the grid no longer has.
    const auto is_gone = [&](const GridEntry::Column& stored) {
        return std::none_of(current.columns.begin(), current.columns.end(),
            [&](const auto& column) { return same_ignoring_case(column.name, stored.name); });
    };
    columns.erase(std::find_if(columns.begin(), columns.end(), is_gone), columns.end());
    // With `adjust` at 1.25, a width of 80 becomes 100, and a font size of 9 becomes 11.75 with
    // the added half, which is then cut to 11.
    for (const GridEntry::Column& column : from_left_to_right(columns))
        apply_column(grid, column, column.width * adjust, column.font_size * adjust + 0.5);
    return GridMatch::applied;
}

GridLayouts::GridLayouts(const QString& text)
{
    const QStringList parts = ended_by(entry_end, text);
    const int count = Decimal::leading(parts.value(0)).clamped_int();
    is_counted_right_ = parts.isEmpty() || count == parts.size() - 1;
    if (!is_counted_right_)
        add_log("form_resize_function", 100, "alert",
            fmt("Grid count mismatch: grd_count = %1, grid_count = %2.", parts.size(), count));
    // The clamp also keeps out a count of -1, which `mid` would take as all the rest. A wrong
    // count still loads the entries that it covers.
    for (const QString& part : parts.mid(1, std::clamp<int>(count, 0, most_entries))) {
        if (const auto entry = GridEntry::parse(part))
            entries_.push_back(*entry);
    }
}

QString GridLayouts::text() const
{
    QString all = to_text(entries_.size()) + entry_end;
    for (const GridEntry& entry : entries_)
        all += entry.text() + entry_end;
    return all;
}

std::optional<GridEntry> GridLayouts::find(const QString& grid_name) const
{
    const auto found = std::ranges::find(entries_, grid_name, &GridEntry::name);
    return found == entries_.end() ? std::nullopt : std::optional(*found);
}

void GridLayouts::record(const ui::Grid& grid)
{
    const GridEntry entry = grid_object_to_parm_string(grid);
    const auto found = std::ranges::find(entries_, entry.name, &GridEntry::name);
    if (found == entries_.end())
        entries_.push_back(entry);
    else
        *found = entry;
}

void GridLayouts::resize_grid(ui::Grid& grid, double screen_factor)
{
    const GridEntry as_set_up = grid_object_to_parm_string(grid);
    // A stored entry is applied with its sizes as they are; without one, the grid's own columns
    // serve as the entry to be scaled.
    if (adjust_grid_to_parms(grid, find(as_set_up.name), 1) == GridMatch::no_entry)
        adjust_grid_to_parms(grid, as_set_up, screen_factor);
    record(grid);
}

void GridLayouts::rescale(double factor)
{
    for (GridEntry& entry : entries_) {
        for (GridEntry::Column& column : entry.columns) {
            column.width *= factor;
            column.font_size *= factor;
        }
    }
}

void GridLayouts::adjust_for_resolution_change(double factor)
{
    if (is_counted_right_)
        rescale(factor);
}

void GridLayouts::apply_to(ui::Grid& grid) const
{
    if (const auto entry = find(ui::full_name(grid.widget()))) {
        // Unlike in `adjust_grid_to_parms`, a column that the grid lacks is skipped and the ones
        // after it are still set.
        for (const GridEntry::Column& column : from_left_to_right(entry->columns))
            apply_column(grid, column, column.width, column.font_size);
    }
}

} // namespace tw
