/*
 * Presents a table to Qt's views and fetches a cell's contents only when they are asked for.
 * data() looks up the row by its place, and cell_data() turns its value into text, a tick or a
 * colour. The row count that Qt sees is a stored copy, because Qt must be told of each change as
 * it is made; only reset() and recount() bring it up to date. The table may have shrunk in
 * between, so rows are fetched through row_at(), which checks against the table itself.
 */
#include "platform/ui/grid_model.h"

#include "platform/base/error.h"

#include <QGuiApplication>
#include <QPalette>

namespace tw::ui {
namespace {

// Lightness runs from 0 to 255, and a base below 128 counts as dark and gets the paler red. The
// palette is asked each time, so a change of theme shows at the next painting.
QColor readable_red()
{
    const bool is_dark = QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
    return is_dark ? QColor(255, 125, 125) : QColor(Qt::red);
}

} // namespace

bool holds_numbers(const Column& column)
{
    return column.type == ColumnType::number || column.type == ColumnType::integer
        || column.type == ColumnType::currency || column.type == ColumnType::binary_float;
}

void GridModel::reset(Table shown, std::vector<GridColumn> shown_columns)
{
    // Counted before the reset begins: if the count throws, the model is still whole and Qt is not
    // left waiting for the end of a reset.
    const int count = shown ? shown.count() : 0;
    beginResetModel();
    table = std::move(shown);
    columns = std::move(shown_columns);
    // font_of() indexes this by column, so it must be as long as `columns`. Sizes set for the
    // earlier columns are lost.
    font_sizes.assign(columns.size(), font.pointSize());
    row_count_ = count;
    endResetModel();
}

// Rows are added or removed at the end, wherever the table really gained or lost them. From 10
// rows to 13, places 10 to 12 are inserted; from 10 to 7, places 7 to 9 are removed. No contents
// are kept here, so a repaint is enough to put the right rows in their places. With an equal count
// nothing is signalled.
void GridModel::recount()
{
    const int count = table ? table.count() : 0;
    if (count > row_count_) {
        beginInsertRows({}, row_count_, count - 1);
        row_count_ = count;
        endInsertRows();
    } else if (count < row_count_) {
        beginRemoveRows({}, count, row_count_ - 1);
        row_count_ = count;
        endRemoveRows();
    }
}

std::optional<Row> GridModel::row_at(int place) const
{
    if (!table || place < 0 || place >= table.count())
        return std::nullopt;
    return table.row_at(place);
}

const Column* GridModel::source_of(int column) const
{
    return table && !columns[column].compute ? find_column(table.layout(), columns[column].source) : nullptr;
}

Value GridModel::value(const Fields& row, int column) const
{
    return columns[column].compute ? columns[column].compute(row) : row.optional(columns[column].source);
}

QString GridModel::text(const Value& value, int column) const
{
    if (value.kind() == Value::Kind::flag)
        return {};
    if (value.kind() == Value::Kind::number && columns[column].mask)
        return columns[column].mask->show(value.number());
    // A cell shows a single line, so line breaks become blanks. The pair is replaced first, or its
    // carriage return would stay behind. Cutting to 400 characters beforehand spares the work on
    // long texts.
    return display_text(value).left(400).replace("\r\n", " ").replace('\n', ' ');
}

// The column must have a test, the table must have the column, and the row must pass. The test
// runs under guard(), and the answer stays false unless it completes.
bool GridModel::is_editable(const QModelIndex& cell) const
{
    if (!cell.isValid() || !columns[cell.column()].is_editable || !source_of(cell.column()))
        return false;
    bool editable = false;
    guard([&] {
        const auto row = row_at(cell.row());
        editable = row && columns[cell.column()].is_editable(*row);
    });
    return editable;
}

// Must give the count last announced to Qt, not the table's present one. A valid parent is a cell,
// and cells have no children.
int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : row_count_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant GridModel::data(const QModelIndex& cell, int role) const
{
    // Font, alignment and accessible text depend on the column alone, so they are answered before
    // any row is fetched.
    if (role == Qt::FontRole)
        return font_of(cell.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (is_right_aligned(cell.column()) ? Qt::AlignRight : Qt::AlignLeft));
    if (role == Qt::AccessibleTextRole) {
        // A tick box in a cell has no text of its own, so a screen reader names it by its column.
        const Column* source = source_of(cell.column());
        return source && source->type == ColumnType::flag ? QVariant(columns[cell.column()].caption)
                                                          : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::CheckStateRole && role != Qt::BackgroundRole
        && role != Qt::ForegroundRole)
        return {};
    try {
        const auto row = row_at(cell.row());
        return row ? cell_data(*row, cell.column(), role) : QVariant();
    } catch (const Error& damage) {
        // No box may open while Qt paints; the cell says what is wrong with it.
        return role == Qt::DisplayRole ? QVariant(damage.message()) : QVariant();
    }
}

// Colours are answered before the value is worked out, which spares computed columns a needless
// calculation. An Error thrown by a column's function is caught in data().
QVariant GridModel::cell_data(const Row& row, int column, int role) const
{
    if (role == Qt::BackgroundRole) {
        const QColor colour = columns[column].background ? columns[column].background(row) : QColor();
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    if (role == Qt::ForegroundRole)
        return columns[column].is_red && columns[column].is_red(row) ? QVariant(readable_red()) : QVariant();
    const Value shown = value(row, column);
    if (role == Qt::DisplayRole)
        return text(shown, column);
    // A computed flag gets a box as well, but it cannot be ticked, as is_editable() demands a
    // column of the table.
    return shown.kind() == Value::Kind::flag ? QVariant(shown.flag() ? Qt::Checked : Qt::Unchecked)
                                             : QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return columns[section].caption;
    case Qt::FontRole: return font_of(section);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (is_right_aligned(section) ? Qt::AlignRight : Qt::AlignLeft));
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& cell) const
{
    const Column* source = source_of(cell.column());
    const bool is_flag = source && source->type == ColumnType::flag;
    // A flag gets no text editor even where it is editable; the view's toggle() changes it.
    const bool is_typed = is_editable(cell) && !is_flag;
    // Checkable only so that a screen reader hears whether it is ticked; the view itself does the ticking.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (is_typed ? Qt::ItemIsEditable : Qt::NoItemFlags)
        | (is_flag ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
}

QFont GridModel::font_of(int column) const
{
    QFont sized = font;
    sized.setPointSize(font_sizes[column]);
    return sized;
}

// A computed column has no source to judge by, so its numbers stand on the right only if it has a
// mask or was declared so.
bool GridModel::is_right_aligned(int column) const
{
    const Column* source = source_of(column);
    return columns[column].is_right_aligned || columns[column].mask || (source && holds_numbers(*source));
}

} // namespace tw::ui
