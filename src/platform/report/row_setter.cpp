/*
 * Sets the rows of a band in type at one place of the report, as slices that hold text and filled
 * areas. For each row the condition is tested, the cells are filled in and broken into lines, and
 * line n of all cells then becomes slice n. Horizontal places are fixed when a cell's text is
 * broken; vertical ones wait until the largest type on the line is known. Shading and rules come
 * after that, since they need the slice's height.
 */
#include "platform/report/row_setter.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace tw::report {
namespace {

// In points.
constexpr double side_padding = 4;
// Added above a row's first line and below its last, not between its lines.
constexpr double row_padding = 1.5;
constexpr double rule_width = 0.5;
/// Patches of shading overlap, or viewers would show a seam between them.
constexpr double overlap = 0.4;

// In parts of the type's size.
constexpr double line_height = 1.25;
// The distance from the top of a line to its baseline.
constexpr double ascent = 0.96;
/// A word may shrink this far to stay whole. A number shrinks as far as it must.
constexpr double least_shrink = 0.7;

constexpr int rule_grey = 130;
constexpr int shade_grey = 232;
constexpr int stripe_grey = 245;

/// A row of up to this many lines is not parted.
constexpr size_t short_row = 4;

// True for "(1,200.50)" and "15%", false for "1/2". Empty text passes too, which does no harm
// because it needs no shrinking.
bool is_number(const QString& text)
{
    return std::ranges::all_of(
        text, [](QChar c) { return c.isDigit() || QStringView(u"$,.-()%").contains(c); });
}

void add_shading(Slice& slice, const Cell& cell, int ordinal, bool is_last)
{
    // Stripes fall on even ordinals, so the first row of a group has none. Where a cell has both,
    // shade decides the grey.
    if (!cell.style.shade && !(cell.style.stripe && ordinal % 2 == 0))
        return;
    // The patch reaches into the cell to its right, and into the line below unless this is the
    // row's last.
    const QRectF area(cell.left, 0, cell.width + overlap, slice.height + (is_last ? 0 : overlap));
    slice.marks.areas.push_back({area, cell.style.shade ? shade_grey : stripe_grey});
}

void add_rules(Slice& slice, const Cell& cell, bool is_first, bool is_last)
{
    // A rule lies astride its edge, so that neighbouring boxes share theirs.
    const auto add = [&](double x, double y, double width, double height) {
        // A horizontal rule comes in with height 0 and grows to 0.5, from 0.25 above its edge to
        // 0.25 below. The added length closes the corners of a box.
        slice.marks.areas.push_back(
            {{x - rule_width / 2, y - rule_width / 2, width + rule_width, height + rule_width}, rule_grey});
    };
    if (is_first && (cell.style.over || cell.style.box))
        add(cell.left, 0, cell.width, 0);
    if (is_last && (cell.style.under || cell.style.box))
        add(cell.left, slice.height, cell.width, 0);
    if (cell.style.box) {
        add(cell.left, 0, 0, slice.height);
        add(cell.left + cell.width, 0, 0, slice.height);
    }
}

} // namespace

void stack(Slice& whole, const Slice& slice)
{
    // The marks are placed by the height before it grows. The gap becomes part of the whole, even
    // above the first slice.
    whole.marks.add(slice.marks, {0, whole.height + slice.gap});
    whole.height += slice.gap + slice.height;
}

Slices RowSetter::set(const BandRow& row, const Place& place)
{
    try {
        return set_row(row, PlaceScope(data_, place));
    } catch (const Error& error) {
        // The error keeps its number, and its message gains the file and line of the row.
        throw Error(error.number(), fmt("%1: %2", row.origin, error.message()));
    }
}

Slice RowSetter::set_whole(const Band& band, const Place& place)
{
    Slice whole;
    for (const BandRow& row : band) {
        for (const Slice& slice : set(row, place))
            stack(whole, slice);
    }
    return whole;
}

Slices RowSetter::set_row(const BandRow& row, const PlaceScope& scope)
{
    if (!scope.meets(row.condition))
        return {};

    std::vector<CellText> cells;
    // At least one, so that a row without text still gives a slice to draw its shading and rules
    // on.
    size_t lines = 1;
    for (const Cell& cell : row.cells) {
        cells.push_back(set_cell(cell, scope));
        lines = std::max(lines, cells.back().lines.size());
    }
    // A row whose fields all came out without values is left out, even if it also has plain text.
    // A row with no fields at all stays.
    if (!row.style.always && std::ranges::any_of(cells, &CellText::has_fields)
        && std::ranges::none_of(cells, &CellText::has_values))
        return {};

    Slices slices;
    // In a row of 6 lines the first and the fifth are held to the next, so a page may end after
    // the second, third or fourth.
    for (size_t line = 0; line < lines; ++line) {
        const bool is_last = line + 1 == lines;
        Slice slice = set_line(cells, line, is_last);
        // The shading of all cells goes in before any rule, so that the rules come after the
        // overlapping patches in the list.
        for (const Cell& cell : row.cells)
            add_shading(slice, cell, scope.place().ordinal, is_last);
        for (const Cell& cell : row.cells)
            add_rules(slice, cell, line == 0, is_last);
        // Neither the first nor the last line of a text stands alone on a page.
        slice.keep_with_next =
            is_last ? row.style.keep : lines <= short_row || line == 0 || line + 2 == lines;
        slices.push_back(std::move(slice));
    }
    slices.front().gap = row.style.space;
    return slices;
}

RowSetter::CellText RowSetter::set_cell(const Cell& cell, const PlaceScope& scope)
{
    CellText text;
    for (const Paragraph& paragraph : cell.paragraphs) {
        // Noted before the condition is tested: a field in a paragraph that is dropped still
        // counts as one without a value.
        text.has_fields = text.has_fields || paragraph.text.has_fields();
        if (!scope.meets(paragraph.condition))
            continue;
        const FieldText::Filled filled = paragraph.text.fill(scope);
        if (filled.lacks_values)
            continue;
        // Plain text does not count as a value, or a label beside empty fields would keep the row.
        text.has_values = text.has_values || paragraph.text.has_fields();
        std::ranges::move(set_text(filled.text, paragraph.style, cell), std::back_inserter(text.lines));
    }
    return text;
}

std::vector<TextMark> RowSetter::set_text(const QString& text, const Style& style, const Cell& cell)
{
    const double room = std::max(cell.width - 2 * side_padding, 1.0);
    Typeface face = style.face;
    // Only text that cannot break at a blank or a line end is shrunk. In a room of 80, a word 100
    // wide gets 0.8 of its size; one 160 wide would need 0.5, so it keeps its size and is broken,
    // while a number of that width is shrunk.
    if (!text.contains(' ') && !text.contains('\n')) {
        const double shrink = room / std::max(type_.width(text, face), room);
        if (shrink >= least_shrink || is_number(text))
            face.size *= shrink;
    }

    std::vector<TextMark> lines;
    for (const QString& line : type_.lines(text, face, room)) {
        // Line by line, since each line of a broken text has its own width.
        const double spare = style.align == Align::left ? 0 : room - type_.width(line, face);
        const double indent = style.align == Align::center ? spare / 2 : spare;
        lines.push_back({{cell.left + side_padding + indent, 0}, face, line});
    }
    return lines;
}

Slice RowSetter::set_line(const std::vector<CellText>& cells, size_t line, bool is_last)
{
    Slice slice;
    double size = 0;
    for (const CellText& cell : cells) {
        if (line >= cell.lines.size())
            continue;
        // An empty line counts towards the size though it leaves no mark, so blank lines keep
        // their height.
        size = std::max(size, cell.lines[line].face.size);
        if (!cell.lines[line].text.isEmpty())
            slice.marks.texts.push_back(cell.lines[line]);
    }
    // No cell has text on this line, so the slice stays without height.
    if (size == 0)
        return slice;

    // All cells share one baseline, set by the largest type. A row of one line in size 10 has it
    // at 1.5 + 9.6 = 11.1 and is 1.5 + 12.5 + 1.5 = 15.5 high.
    const double top = line == 0 ? row_padding : 0;
    for (TextMark& text : slice.marks.texts)
        text.start.setY(top + size * ascent);
    slice.height = top + size * line_height + (is_last ? row_padding : 0);
    return slice;
}

} // namespace tw::report
