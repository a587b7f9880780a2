/*
 * Writes a worksheet as an Excel 2 file, a flat run of records with no container round it. Fonts,
 * pictures and cell formats are declared first, because cells refer to them by their position
 * among their kind. The cells follow as they are read from the table, and the window, pane and end
 * records close the file.
 */
#include "platform/base/files.h"
#include "platform/sheet/excel_records.h"
#include "platform/sheet/workbooks.h"

namespace tw {
namespace {

using namespace sheet;

constexpr int most_rows = 16'384;

namespace type {
enum : int {
    dimensions = 0x00,
    number = 0x03,
    label = 0x04,
    boolean = 0x05,
    begin = 0x09,
    picture = 0x1E,
    column_width = 0x24,
    font = 0x31,
    window = 0x3E,
    cell_format = 0x43,
};
} // namespace type

struct Look {
    int font = 0;
    int picture = 0;
    int alignment = 0;
};

/// By `CellFormat`.
constexpr Look looks[] = {{}, {.font = 1}, {.picture = 1, .alignment = 1}};

QByteArray declarations(const Worksheet& sheet)
{
    // Version 2, a worksheet.
    QByteArray records = record(type::begin, Packed().words({2, 0x10})) + code_page_record();
    for (const bool bold : {false, true})
        records += record(type::font, Packed().words({font_height, bold}).short_text("Arial"));
    for (const char* picture : {"General", date_picture})
        records += record(type::picture, Packed().short_text(picture));
    for (const Look& look : looks)
        records +=
            record(type::cell_format, Packed().word(look.font).byte(look.picture).byte(look.alignment));
    for (int column = 0; column < sheet.column_count(); ++column) {
        // The one column is both the first and the last of its range. A width of 12 characters is
        // written as 3072.
        records += record(type::column_width,
            Packed().byte(column).byte(column).word(sheet.width(column) * character_width));
    }
    // The bounds are the first row and one past the last, then the same for columns: three table
    // rows give 0 and 4.
    return records
        + record(type::dimensions, Packed().words({0, sheet.row_count(), 0, sheet.column_count()}));
}

QByteArray cell_record(const Worksheet::Cell& cell)
{
    const CellFormat format = format_of(cell);
    const Look& look = looks[format];
    Packed body;
    // The font number sits above six bits of picture number: a heading gives 1 << 6 | 0 = 64, a
    // date 0 << 6 | 1 = 1.
    body.words({cell.row, cell.column}).byte(format).byte(look.font << 6 | look.picture).byte(look.alignment);
    if (cell.value.kind() == Value::Kind::text)
        return record(type::label, body.short_text(excel_text(cell)));
    // The low byte is the flag, and the zero high byte marks a boolean and not an error code.
    if (cell.value.kind() == Value::Kind::flag)
        return record(type::boolean, body.word(cell.value.flag()));
    return record(type::number, body.real(cell.number()));
}

/// Values, not formulas; grid lines, headers, frozen panes and zeros; from the first cell, in the usual
/// colour.
QByteArray window_record()
{
    return record(
        type::window, Packed().byte(0).byte(1).byte(1).byte(1).byte(1).words({0, 0}).byte(1).zeros(4));
}

} // namespace

void write_excel_2(const Worksheet& sheet, const Path& file)
{
    sheet.require_at_most(most_rows, most_excel_columns);
    Replacement out(file);
    out.write(declarations(sheet));
    sheet.for_each_cell([&](const Worksheet::Cell& cell) { out.write(cell_record(cell)); });
    out.write(window_record() + pane_record() + end_record());
    out.commit();
}

} // namespace tw
