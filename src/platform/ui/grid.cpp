/*
 * Builds the grid control and passes the calls made on a Grid handle to the GridState behind it,
 * whose widget is a GridView. Showing a table gives the view its rows and columns, then fits the
 * widths, then tells the screen. Columns are described by values: a setting such as masked()
 * returns a changed copy and leaves the original alone. Grid's methods count columns from 1 and
 * the view counts from 0, hence the shifts by one throughout.
 */
#include "platform/ui/grid.h"

#include "platform/ui/grid_view.h"
#include "platform/ui/look.h"
#include "platform/ui/screen.h"

#include <QStyle>

#include <numeric>

namespace tw::ui {
namespace {

constexpr int design_row_height = 21;
constexpr int design_header_height = 25;
constexpr int rows_sampled = 30;

// Must be owned by a shared_ptr, as grid() arranges, because its handlers make a Grid from
// shared_from_this(). That call throws while the constructor runs, so the constructor may only
// store such handlers, not run them.
struct GridState final : ControlState, std::enable_shared_from_this<GridState> {
    GridState(const QString& name, std::vector<GridColumn> columns) : ControlState(new GridView, name, {})
    {
        kind = Kind::grid;
        has_label = false;
        is_wide = is_tall = true;
        view().belong_to(*this, [this] { tell_screen(&Screen::grid_columns_changed); });
        // A handler set through Grid::on_header_double_click() replaces the screen's own; the two
        // never both run.
        view().on_header_double_click = [this](int column) {
            Grid grid(shared_from_this());
            on_header ? on_header(grid.column(column + 1))
                      : panel->screen().header_double_clicked(grid, column + 1);
        };
        view().show_table({}, std::move(columns));
    }

    /// The widget lives on with its screen, but must let go of the table and of the page's handlers.
    ~GridState() override
    {
        if (widget)
            view().rows.reset({}, {});
    }

    GridView& view() const { return static_cast<GridView&>(*widget); }

    void tell_screen(void (Screen::*event)(Grid&))
    {
        // Needs a panel, so the grid must have been placed on one before an event is told. The
        // local handle also holds a share in this state during the call.
        Grid grid(shared_from_this());
        fire([&] { (panel->screen().*event)(grid); });
    }

    /// The declared width, or more where the caption or the first values need it.
    int needed_width(int number) const
    {
        const GridModel& rows = view().rows;
        const GridColumn& column = rows.columns[number];
        const QFontMetrics font(rows.font);
        const Column* source = rows.source_of(number);
        // A date column gets room for a full date even when its first rows are empty; others start
        // from the font height and grow with the values sampled.
        int content =
            source && source->type == ColumnType::date ? font.horizontalAdvance("00/00/0000") : font.height();
        // Only the first 30 rows are measured, so the cost does not grow with the table; a longer
        // value further down does not widen the column.
        for (int place = 0; place < std::min(rows.rowCount(), rows_sampled); ++place)
            content = std::max(
                content, font.horizontalAdvance(rows.index(place, number).data().toString().trimmed()));
        // Long text may widen a column to one and a half times its declared width at most, so 100
        // allows 150. The caption is compared afterwards and is not held to that. A column without
        // a source in the table is treated as text.
        if (!source || source->type == ColumnType::text || source->type == ColumnType::memo)
            content = std::min(content, column.width * 3 / 2);
        const int needed =
            std::max(content, font.horizontalAdvance(column.caption)) + 2 * cell_padding(font) + 2;
        return std::max(column.width, needed);
    }

    /// Room that is left over is shared out in proportion.
    void set_design_widths()
    {
        std::vector<int> widths;
        for (int number = 0; number < view().rows.columnCount(); ++number)
            widths.push_back(needed_width(number));
        const int total = std::accumulate(widths.begin(), widths.end(), 0);
        const int scroll_bar = view().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Room is never less than the total, so no column gets less than it needs: widths of 100
        // and 200 in a room of 600 become 200 and 400. Division rounds down, so the sum cannot
        // exceed the room. Without columns the total is 0, but then the loop does not divide.
        const int room = std::max(total, design_geometry(view()).width() - scroll_bar - 6);
        for (int number = 0; const int width : widths)
            view().setColumnWidth(number++, width * room / total);
    }

    std::function<void(const GridColumn&)> on_header;
};

GridState& state_of(const Grid& grid)
{
    // The cast is unchecked, so the handle must belong to a grid's state.
    return static_cast<GridState&>(grid.state());
}

GridView& view_of(const Grid& grid)
{
    return state_of(grid).view();
}

// std::type_identity_t keeps the value out of the deduction: T comes from the field alone, and the
// argument converts to the field's type.
template <typename T>
GridColumn changed(GridColumn column, T GridColumn::*setting, std::type_identity_t<T> value)
{
    column.*setting = std::move(value);
    return column;
}

} // namespace

// The tag starts out equal to the source until sorted_by() sets another. The source is copied
// before it is moved into the tag, which holds only while the class declares source ahead of tag.
GridColumn::GridColumn(QString caption, QString source, int width)
    : caption(std::move(caption)), source(source), width(width), tag(std::move(source))
{
}

GridColumn GridColumn::computed(std::function<Value(const Fields&)> value) const
{
    return changed(*this, &GridColumn::compute, std::move(value));
}

GridColumn GridColumn::masked(const QString& picture) const
{
    return changed(*this, &GridColumn::mask, Mask::parse(picture));
}

GridColumn GridColumn::right_aligned() const
{
    return changed(*this, &GridColumn::is_right_aligned, true);
}

GridColumn GridColumn::editable(RowTest where) const
{
    return changed(*this, &GridColumn::is_editable, std::move(where));
}

GridColumn GridColumn::coloured(std::function<QColor(const Fields&)> background) const
{
    return changed(*this, &GridColumn::background, std::move(background));
}

GridColumn GridColumn::red_where(RowTest test) const
{
    return changed(*this, &GridColumn::is_red, std::move(test));
}

GridColumn GridColumn::with_header_colour(const QColor& colour) const
{
    return changed(*this, &GridColumn::header_colour, colour);
}

GridColumn GridColumn::sorted_by(const QString& tag) const
{
    return changed(*this, &GridColumn::tag, tag);
}

GridColumn GridColumn::on_header_double_click(Handler handler) const
{
    return changed(*this, &GridColumn::header_double_click, std::move(handler));
}

GridColumn GridColumn::on_header_right_click(Handler handler) const
{
    return changed(*this, &GridColumn::header_right_click, std::move(handler));
}

GridColumn GridColumn::on_double_click(Handler handler) const
{
    return changed(*this, &GridColumn::double_click, std::move(handler));
}

Grid Grid::before_move(std::function<void(const GridMove&)> handler)
{
    return with(view_of(*this).before_move, std::move(handler));
}

Grid Grid::after_move(std::function<void(const GridMove&)> handler)
{
    return with(view_of(*this).after_move, std::move(handler));
}

Grid Grid::on_header_double_click(std::function<void(const GridColumn&)> handler)
{
    return with(state_of(*this).on_header, std::move(handler));
}

Grid Grid::rows(int count)
{
    // In unscaled sizes: 10 rows take 25 + 210 + 4 = 239.
    widget().setFixedHeight(design_header_height + count * design_row_height + 4);
    return with(state().is_tall, false);
}

void Grid::show(Table table)
{
    // The columns are passed as a copy, so the view can replace its own list while it takes them
    // in.
    show(std::move(table), view_of(*this).rows.columns);
}

void Grid::show(Table table, std::vector<GridColumn> columns)
{
    view_of(*this).show_table(std::move(table), std::move(columns));
    // The widths are measured from the view's columns and first rows, so the new table must be in
    // place by now.
    state_of(*this).set_design_widths();
    state_of(*this).tell_screen(&Screen::grid_set_up);
}

Table Grid::table() const
{
    return view_of(*this).rows.table;
}

void Grid::refresh()
{
    view_of(*this).follow_table();
}

int Grid::column_count() const
{
    return view_of(*this).rows.columnCount();
}

const GridColumn& Grid::column(int number) const
{
    // The reference points into the view's own list, so do not keep it across a show().
    return view_of(*this).rows.columns.at(number - 1);
}

void Grid::set_header_colour(int number, const QColor& colour)
{
    view_of(*this).rows.columns.at(number - 1).header_colour = colour;
    view_of(*this).rows.header_changed(number - 1);
}

void Grid::focus_column(int number)
{
    refresh();
    view_of(*this).set_current_column(number - 1);
    focus();
}

ColumnLayout Grid::column_layout(int number) const
{
    // The order is the place on display, counted from 1, while the number stays with the column:
    // column 3 dragged to the far left has order 1.
    const GridView& view = view_of(*this);
    return {view.columnWidth(number - 1), view.horizontalHeader()->visualIndex(number - 1) + 1,
        view.rows.font_sizes.at(number - 1)};
}

// The inner std::max keeps the upper limit of the font size from falling below the lower one,
// which std::clamp requires. With a header 25 high the limit is 18, unless the least readable size
// is larger.
void Grid::set_column_layout(int number, const ColumnLayout& layout)
{
    // Held within reason, since the layout may come from a damaged setting.
    GridView& view = view_of(*this);
    QHeaderView& header = *view.horizontalHeader();
    view.setColumnWidth(number - 1, std::clamp(layout.width, 8, 4000));
    // moveSection() takes places on display, not column numbers, and shifts the sections between.
    // To restore a whole layout, set the columns in rising order, so that a later move leaves the
    // earlier ones in place.
    header.moveSection(header.visualIndex(number - 1), std::clamp(layout.order, 1, column_count()) - 1);
    // A layout kept from a smaller screen may ask for text that could not be read.
    view.rows.font_sizes.at(number - 1) = std::clamp(
        layout.font_size, least_readable_points, std::max(header.height() * 3 / 4, least_readable_points));
    view.viewport()->update();
}

void Grid::scale_rows(double factor)
{
    // Both heights are worked out from the design sizes, not the present ones, so repeated calls
    // do not add up: a factor of 1.5 gives 38 and 32 each time.
    view_of(*this).horizontalHeader()->setFixedHeight(qRound(design_header_height * factor));
    view_of(*this).verticalHeader()->setDefaultSectionSize(qRound(design_row_height * factor));
}

Grid grid(const QString& name, std::vector<GridColumn> columns)
{
    Grid made(std::make_shared<GridState>(name, std::move(columns)));
    made.scale_rows(1);
    return made;
}

// Lists the panel's own grids first, then those on the pages of its frames, calling itself for
// each page so that nested frames are covered too.
std::vector<Grid> grids_of(const Panel& panel)
{
    std::vector<Grid> grids;
    for (const Control& control : panel.controls()) {
        if (auto* state = dynamic_cast<GridState*>(&control.state()))
            grids.emplace_back(state->shared_from_this());
    }
    for (const PageFrame& frame : frames_of(panel)) {
        for (int number = 1; number <= frame.page_count(); ++number) {
            const std::vector<Grid> inner = grids_of(frame.page(number));
            grids.insert(grids.end(), inner.begin(), inner.end());
        }
    }
    return grids;
}

} // namespace tw::ui
