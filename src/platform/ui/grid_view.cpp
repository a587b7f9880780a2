/*
 * Keeps Qt's current cell and the table's current row in step. A change in the table starts a zero
 * timer, after which follow_table() moves the cell to the table's row. A key or click goes the
 * other way: currentChanged() calls move_table(), which moves the table and runs the move
 * handlers. is_following_ tells the directions apart, so that following is not taken for a move by
 * the user. belong_to() has to come first, as it creates the delegate and header that the rest
 * relies on.
 */
#include "platform/ui/grid_view.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace tw::ui {

void GridView::belong_to(ControlState& control, Handler on_rearranged)
{
    control_ = &control;
    cells_ = std::make_unique<GridCells>(rows, control);
    rows.font = font();

    auto* header = new GridHeader(rows);
    header->on_double_click = [this](int column) { sort_by(column); };
    header->on_right_click = [this](int column) { right_click_header(column); };
    header->on_rearranged = std::move(on_rearranged);
    setHorizontalHeader(header);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    // The view does not take ownership of a delegate, so cells_ keeps it alive.
    setItemDelegate(cells_.get());
    setModel(&rows);
    setSelectionMode(NoSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    // Tab leaves the grid for the next control; only from an open editor does it go on to the next
    // cell, through closeEditor().
    setTabKeyNavigation(false);
    setShowGrid(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(160, 70);

    catch_up_.setSingleShot(true);
    catch_up_.callOnTimeout([this] { guard([this] { follow_table(); }); });
}

void GridView::show_table(Table table, std::vector<GridColumn> columns)
{
    // An open entry belongs to the old table and has to be stored before the model lets go of it.
    finish_editing();
    const int column = currentIndex().column();
    {
        const QScopedValueRollback following(is_following_, true);
        // Through an empty model, so that the header forgets the places of the earlier columns.
        rows.reset({}, {});
        rows.reset(table, std::move(columns));
    }
    // The callback only starts the timer, so a burst of changes in one turn of the event loop
    // costs a single catch-up.
    watch_ = !table ? nullptr : table.watch([this] {
        if (!catch_up_.isActive())
            catch_up_.start(0);
    });
    follow_table();
    // Keeps the user in the same column when the table is replaced. Without an earlier cell the
    // column is -1, which becomes 0.
    set_current_column(std::max(column, 0));
}

void GridView::follow_table()
{
    const QScopedValueRollback following(is_following_, true);
    catch_up_.stop();
    // Comes before the cell is moved, because the model gives no valid index for a row that it has
    // not yet counted.
    rows.recount();
    const int place = rows.table ? rows.table.place() : -1;
    const bool has_moved = std::exchange(cells_->highlighted_row, place) != place;
    // A change of contents alone leaves the scroll position as the user set it. With no current
    // row the place is -1: the highlight goes, but Qt's cell stays where it was.
    if (place >= 0 && (has_moved || place != currentIndex().row())) {
        // scrollTo() may also scroll sideways to reveal the cell, so the horizontal position is
        // put back afterwards.
        const int sideways = horizontalScrollBar()->value();
        const int column =
            currentIndex().isValid() ? currentIndex().column() : horizontalHeader()->logicalIndex(0);
        setCurrentIndex(rows.index(place, column));
        scrollTo(currentIndex());
        horizontalScrollBar()->setValue(sideways);
    }
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void GridView::set_current_column(int column)
{
    const QScopedValueRollback following(is_following_, true);
    if (const QModelIndex cell = currentIndex().siblingAtColumn(column); cell.isValid())
        setCurrentIndex(cell);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    const QScopedValueRollback changing(is_changing_cell_, true);
    if (is_following_ || !current.isValid() || !control_)
        return QTableView::currentChanged(current, previous);
    // The row is fetched before Qt's handler runs, since that commits an open editor. The entry
    // may re-sort the table, and the same place would then hold another row.
    std::optional<Row> target;
    guard([&] { target = rows.row_at(current.row()); });
    QTableView::currentChanged(current, previous);
    move_table(target, previous.isValid() ? previous.column() : current.column(), current.column());
}

void GridView::move_table(const std::optional<Row>& target, int from_column, int to_column)
{
    control_->fire([&] {
        if (!target || !rows.table)
            return;
        // Qt counts columns from 0 and the handlers from 1: going from the first to the third
        // column of one record gives 1, 3 and false.
        const GridMove move{
            from_column + 1, to_column + 1, target->record_number() != rows.table.record_number()};
        if (before_move)
            before_move(move);
        rows.table.go_to(*target);
        if (after_move)
            after_move(move);
        // The table may have ended up on another row than the one asked for, through a handler for
        // instance; the catch-up then brings Qt's cell to it.
        catch_up_.start(0);
    });
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    using Delegate = QAbstractItemDelegate;
    // Qt's own step is held back with NoHint, since step_sideways() does it in displayed order.
    // Enter arrives as SubmitModelCache, but so can an editor closed by a move to another row;
    // is_changing_cell_ excludes that case, or the user would land one cell past the chosen one.
    QTableView::closeEditor(editor, Delegate::NoHint);
    // Tab and Enter end an entry and go on to the next cell.
    if (hint == Delegate::EditNextItem || hint == Delegate::EditPreviousItem
        || (hint == Delegate::SubmitModelCache && !is_changing_cell_))
        step_sideways(hint == Delegate::EditPreviousItem ? -1 : 1);
}

void GridView::finish_editing()
{
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
        // Closing alone would discard what was typed, so the commit comes first.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::step_sideways(int step)
{
    // The entry just stored may have sorted its row elsewhere; the step must start from where that
    // row is now.
    guard([this] { follow_table(); });
    const int count = rows.columnCount();
    if (!currentIndex().isValid())
        return;
    // Works on displayed places and wraps within the row. With 4 columns, a step of 1 from place 3
    // gives 8 % 4 = 0, and -1 from place 0 gives 3 % 4 = 3.
    const int place = (horizontalHeader()->visualIndex(currentIndex().column()) + step + count) % count;
    setCurrentIndex(currentIndex().siblingAtColumn(horizontalHeader()->logicalIndex(place)));
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The entry may sort its row elsewhere, and the move starts from there.
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        finish_editing();
    guard([this] { follow_table(); });
    const QModelIndex cell = currentIndex();
    // Ctrl combinations go on to the parent widget, except Home, End and C, which are left to Qt's
    // table view.
    const bool is_for_the_screen = (event->modifiers() & Qt::ControlModifier) && key != Qt::Key_Home
        && key != Qt::Key_End && key != Qt::Key_C;
    if (is_for_the_screen || key == Qt::Key_Escape)
        return event->ignore();
    if (key == Qt::Key_F6 && cell.isValid())
        return event->modifiers() & Qt::ShiftModifier ? right_click_header(cell.column())
                                                      : sort_by(cell.column());
    if (key == Qt::Key_Space && toggle(cell))
        return;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QTableView::keyPressEvent(event);
    // Enter does what a double click would, and goes to the next cell where no handler is set.
    if (state() != EditingState && !open_cell(cell))
        step_sideways(1);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    guard([this] { follow_table(); });
    const QModelIndex cell = indexAt(event->pos());
    // With the table past its end, Qt's current cell is still somewhere, and a click on it is no news to Qt.
    if (cell.isValid() && cell == currentIndex() && cells_->highlighted_row < 0)
        move_table(rows.row_at(cell.row()), cell.column(), cell.column());
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        toggle(cell);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    // If the first click left another cell current, this one counts as a plain press. Otherwise a
    // tick is tried first, because Qt reports the second of two quick presses as a double click
    // and a check box would miss it.
    if (cell != currentIndex())
        mousePressEvent(event);
    else if (event->button() == Qt::LeftButton && !toggle(cell) && !open_cell(cell))
        QTableView::mouseDoubleClickEvent(event);
}

bool GridView::toggle(const QModelIndex& cell)
{
    // is_editable() has made sure of both the table's column and the row, which are dereferenced
    // here and below.
    if (!rows.is_editable(cell) || rows.source_of(cell.column())->type != ColumnType::flag)
        return false;
    control_->fire([&] {
        Row row = *rows.row_at(cell.row());
        const QString& source = rows.columns[cell.column()].source;
        row.set(source, !row.flag(source));
    });
    control_->changed_by_user();
    return true;
}

bool GridView::open_cell(const QModelIndex& cell)
{
    if (!cell.isValid())
        return false;
    const Handler& own = rows.columns[cell.column()].double_click;
    // Copied, because the handler may show other columns and `own` would then refer to one that is
    // gone. The result tells callers whether there was a handler, so that they can fall back on
    // something else.
    const Handler handler = own ? own : control_->on_double_click;
    control_->fire(handler);
    return static_cast<bool>(handler);
}

void GridView::sort_by(int column)
{
    // The entry is stored while its row is still in the old order.
    finish_editing();
    const Handler& own = rows.columns[column].header_double_click;
    control_->fire(own ? own : [&] { on_header_double_click(column); });
}

void GridView::right_click_header(int column)
{
    finish_editing();
    control_->fire(rows.columns[column].header_right_click);
}

} // namespace tw::ui
