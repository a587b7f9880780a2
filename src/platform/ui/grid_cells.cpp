/*
 * Draws a grid's cells and captions and takes in what the user types. Both classes read columns,
 * fonts and alignment from the shared model, so the only drawing state kept here is the place of
 * the highlighted row. An editor holds on to the row it was opened on; each keystroke passes a
 * validator and is reported to the control, but the text reaches the table only when the view
 * commits the editor. The header passes clicks and drags on through callbacks that it calls
 * without a test, so they must be set before the user can reach it.
 */
#include "platform/ui/grid_cells.h"

#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/ui/look.h"
#include "platform/ui/panel.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace tw::ui {
namespace {

/// It remembers its row rather than its place, which a sort may change under it.
struct CellEditor final : QLineEdit {
    using QLineEdit::QLineEdit;

    std::optional<Row> row;
};

/// A number that does not fit is hidden rather than cut, so that it is never read as another number.
void draw_text(QPainter& painter, const QRect& area, int alignment, const QString& text)
{
    const QFontMetrics font = painter.fontMetrics();
    const QRect room = area.adjusted(cell_padding(font), 0, -cell_padding(font), 0);
    // Only right-aligned text is hidden, and it may first run into its left margin by one padding.
    // With a padding of 6, a cell 60 wide has room for 48, so a number up to 54 wide is still
    // drawn whole.
    const bool is_hidden = (alignment & Qt::AlignRight)
        && font.horizontalAdvance(text.trimmed()) > room.width() + cell_padding(font);
    const QString shown = is_hidden  ? "###"
        : alignment & Qt::AlignRight ? text.trimmed()
                                     : font.elidedText(text, Qt::ElideRight, room.width() + 3);
    painter.drawText(room, alignment | Qt::TextSingleLine | Qt::TextDontClip, shown);
}

// Limits typing to what both the column and its displayed mask can take; only numeric columns use
// the result. A number column of width 8 with 2 decimals loses 3 places to the point and decimals,
// which leaves 5 whole digits: a mask of 7 is cut to 5, one of 3 stays at 3. Decimals and commas
// come from the mask where there is one.
Mask mask_for(const Column& source, const GridColumn& column)
{
    const int point = source.decimals > 0 ? source.decimals + 1 : 0;
    const int whole_digits = source.type == ColumnType::number ? source.width - point : 9;
    const Mask shown = column.mask.value_or(Mask{whole_digits, source.decimals});
    return {std::min(shown.whole_digits, whole_digits), shown.decimals, shown.has_commas};
}

} // namespace

// Grows with the font, so that enlarged columns keep their proportions: a height of 15 gives 15 /
// 3 + 1 = 6.
int cell_padding(const QFontMetrics& font)
{
    return font.height() / 3 + 1;
}

// Paints from back to front: background, then box or text, then the focus frame. The view uses the
// same painter for the next cell, so pen, font and clip have to be restored at the end.
void GridCells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const
{
    const QPalette& palette = option.palette;
    const QColor base = palette.color(QPalette::Base);
    const QVariant fixed = cell.data(Qt::BackgroundRole);
    // Taken from the active group, so that the current row keeps its look when the window loses
    // the focus.
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    // A column's own colour replaces the stripes. The weight is 0 on even rows and 0.03 on odd
    // ones, which tints every second row with a trace of the text colour in light and dark
    // palettes alike.
    QColor background = fixed.isValid() ? fixed.value<QColor>()
                                        : blend(base, palette.color(QPalette::Text), cell.row() % 2 * 0.03);
    if (cell.row() == highlighted_row)
        background = blend(background, highlight, 0.3);

    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, background);
    painter->setFont(cell.data(Qt::FontRole).value<QFont>());
    // The model gives a check state for flag values only, so its validity decides between box and
    // text.
    if (const QVariant check = cell.data(Qt::CheckStateRole); check.isValid()) {
        const int size = painter->fontMetrics().height();
        QStyleOptionButton box;
        box.palette = palette;
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {size, size}, option.rect);
        box.state =
            QStyle::State_Enabled | (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        option.widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    } else {
        // On a coloured cell the ink is chosen after the highlight has been blended in, so it
        // suits what is really behind it. The model's red comes last and overrides either choice.
        painter->setPen(fixed.isValid() ? text_colour_on(background) : palette.color(QPalette::Text));
        if (const QVariant ink = cell.data(Qt::ForegroundRole); ink.isValid())
            painter->setPen(ink.value<QColor>());
        draw_text(*painter, option.rect, cell.data(Qt::TextAlignmentRole).toInt(), cell.data().toString());
    }
    // Qt's focus cell can outlast the table's current row; highlighted_row is then -1 and no frame
    // is drawn.
    if ((option.state & QStyle::State_HasFocus) && cell.row() == highlighted_row) {
        painter->setPen(highlight);
        // An outline of this pen reaches one pixel beyond the rectangle's width and height, so
        // without the -1 its right and bottom edges would be clipped away.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// Relies on the model marking a cell editable only when the table has its column, because the
// result of source_of is dereferenced untested.
QWidget* GridCells::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const
{
    const Column source = *model_.source_of(cell.column());
    const Mask mask = mask_for(source, model_.columns[cell.column()]);
    auto* editor = new CellEditor(parent);
    editor->row = model_.row_at(cell.row());
    editor->setAccessibleName(model_.columns[cell.column()].caption);
    editor->setFont(cell.data(Qt::FontRole).value<QFont>());
    editor->setAlignment(Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()));
    // The text is filled in once, here, since setEditorData does nothing. setText leaves the
    // editor unmodified, which is how setModelData recognises a cell that was opened but not
    // changed.
    editor->setText(cell.data().toString());
    editor->setValidator(make_validator(
        [source, mask](QString& typed) {
            if (holds_numbers(source))
                return mask.admits(typed) && source.holds(Mask::read(typed));
            if (source.type == ColumnType::date)
                return admits_date(typed);
            return admits_text(typed, source.type == ColumnType::text ? source.width : 0);
        },
        editor));
    connect(editor, &QLineEdit::textEdited, this, [this] { control_.changed_by_user(); });
    return editor;
}

// Writes through the editor's own row and uses `cell` only for the column, as that place may show
// another row by now. An untouched editor stores nothing; otherwise merely leaving a cell would
// write back its masked or shortened display text.
void GridCells::setModelData(QWidget* widget, QAbstractItemModel*, const QModelIndex& cell) const
{
    auto& editor = static_cast<CellEditor&>(*widget);
    const Column* source = model_.source_of(cell.column());
    if (!editor.isModified() || !source)
        return;
    // Cleared before the store, so that a second commit of the same editor finds nothing left to
    // write.
    editor.setModified(false);
    control_.fire([&] {
        const QString typed = editor.text();
        const Value value = holds_numbers(*source) ? Value(Mask::read(typed))
            : source->type == ColumnType::date     ? Value(parse_short_date(typed))
                                                   : Value(typed);
        // A date that cannot be read comes back empty. If something was typed, the row stays as it
        // was and the status line says why; a blank entry passes and empties the date.
        if (source->type == ColumnType::date && value.is_empty() && !is_blank(typed))
            return control_.panel->show_status(1, "Invalid date.");
        editor.row->set(source->name, value);
    });
}

GridHeader::GridHeader(const GridModel& model) : QHeaderView(Qt::Horizontal), model_(model)
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setMinimumSectionSize(8);
    // The number passed on is the logical one, which still matches `columns` after the user has
    // dragged sections about.
    connect(this, &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        if (column >= 0)
            on_double_click(column);
    });
}

void GridHeader::paintSection(QPainter* painter, const QRect& area, int column) const
{
    const GridColumn& declared = model_.columns[column];
    const bool is_fixed = declared.header_colour.isValid();
    const QColor text =
        is_fixed ? text_colour_on(declared.header_colour) : palette().color(QPalette::WindowText);
    // The line colour fills the whole area and the next fill leaves out its last pixel column and
    // row, which remain as the dividing lines.
    painter->fillRect(area, line_colour(palette()));
    painter->fillRect(area.adjusted(0, 0, -1, -1),
        is_fixed ? declared.header_colour : blend(palette().color(QPalette::Window), text, 0.04));
    painter->setFont(model_.headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>());
    painter->setPen(text);
    const QFontMetrics font = painter->fontMetrics();
    const QRect room = area.adjusted(cell_padding(font), 0, -cell_padding(font), 0);
    painter->drawText(room,
        model_.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt() | Qt::TextDontClip,
        font.elidedText(declared.caption, Qt::ElideRight, room.width() + 4));

    // A small arrow over the caption shows the order.
    if (model_.table && same_ignoring_case(model_.table.order(), declared.tag)) {
        // In a header 24 high the size is 4. Ascending puts the tip at top + 1 and the foot at top
        // + 5, pointing up; descending swaps the two.
        const double size = area.height() / 6.0;
        const bool is_ascending = model_.table.direction() == Direction::ascending;
        const QPointF tip(area.center().x(), area.top() + 1 + (is_ascending ? 0 : size));
        const double foot = is_ascending ? size : -size;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette().highlight());
        painter->drawPolygon(QPolygonF({tip, tip + QPointF(size, foot), tip + QPointF(-size, foot)}));
    }
}

// Qt finishes a drag in its own handler, so that runs first and on_rearranged finds the new widths
// and order. Each left release is reported, even a plain click that rearranged nothing. A right
// click beyond the last column gives -1 and is dropped.
void GridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    const int column = logicalIndexAt(event->pos());
    if (event->button() == Qt::LeftButton)
        on_rearranged();
    else if (event->button() == Qt::RightButton && column >= 0)
        on_right_click(column);
}

} // namespace tw::ui
