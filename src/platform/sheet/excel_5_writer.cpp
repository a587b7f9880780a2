/*
 * Writes a worksheet as an Excel 5.0 workbook, one stream of records inside a compound file. The
 * stream has two parts, the workbook's globals and the single sheet, each opened by a begin record
 * and closed by an end record. The globals carry the fonts, pictures and formats that cells name
 * by number, and the offset at which the sheet part starts. Hence nothing may come between
 * globals() and sheet_opening() in the stream.
 */
#include "platform/sheet/compound_file.h"
#include "platform/sheet/excel_records.h"
#include "platform/sheet/workbooks.h"

namespace tw {
namespace {

using namespace sheet;

namespace type {
enum : int {
    font = 0x0031,
    book_window = 0x003D,
    column = 0x007D,
    sheet_entry = 0x0085,
    cell_format = 0x00E0,
    dimensions = 0x0200,
    number = 0x0203,
    label = 0x0204,
    boolean = 0x0205,
    sheet_window = 0x023E,
    style = 0x0293,
    picture = 0x041E,
    begin = 0x0809,
};
} // namespace type

enum Section { globals_section = 0x05, worksheet_section = 0x10 };

/// The format reserves the first fifteen cell formats for styles, and the pictures below 164 for its own.
constexpr int first_cell_format = 15;
constexpr int own_picture = 164;

QByteArray begin_record(Section section)
{
    // Version 5.0, then a build and its year.
    return record(type::begin, Packed().words({0x0500, section, 0x096C, 1993}));
}

QByteArray font_record(bool bold)
{
    constexpr int automatic_colour = 0x7FFF;
    return record(type::font,
        Packed().words({font_height, 0, automatic_colour, bold ? 700 : 400}).zeros(6).short_text("Arial"));
}

struct Look {
    bool is_style = false;
    int font = 0;
    int picture = 0;
    bool left = false;
};

QByteArray format_record(const Look& look)
{
    constexpr int locked_style = 0xFFF5;
    constexpr int locked_cell = 0x0001;
    constexpr int at_bottom = 0x20;
    constexpr int own_picture_font_and_alignment = 0x1C;
    constexpr int usual_colours = 0x20C0;
    Packed body;
    body.words({look.font, look.picture, look.is_style ? locked_style : locked_cell});
    // A date gives 0x20 | 1 = 0x21, at the bottom and to the left; the others keep 0x20.
    body.byte(at_bottom | look.left).byte(look.is_style ? 0 : own_picture_font_and_alignment);
    return record(type::cell_format, body.long_word(usual_colours).zeros(4));
}

QByteArray globals()
{
    QByteArray records = begin_record(globals_section) + code_page_record();
    // The window's place and size, its scroll bars and tabs, and the first sheet as the chosen one.
    records += record(type::book_window, Packed().words({0, 0, 16000, 10000, 0x38, 0, 0, 1, 600}));
    // The looks refer only to font 0, which is plain, and font 1, which is bold.
    for (const bool bold : {false, true, false, false})
        records += font_record(bold);
    records += record(type::picture, Packed().word(own_picture).short_text(date_picture));
    // Fifteen equal style formats fill the numbers 0 to 14, so the three below become 15, 16 and
    // 17, in the order of CellFormat.
    records += format_record({.is_style = true}).repeated(first_cell_format);
    for (const Look& look : {Look{}, Look{.font = 1}, Look{.picture = own_picture, .left = true}})
        records += format_record(look);
    // The built-in style "Normal" is the first format.
    records += record(type::style, Packed().words({0x8000, 0xFF00}));

    const auto ending = [](qint64 sheet_offset) {
        return record(type::sheet_entry, Packed().long_word(sheet_offset).word(0).short_text("Sheet1"))
            + end_record();
    };
    // The sheet begins right after this ending, so its offset includes the ending's own size. A
    // zero offset serves to measure that, because the offset takes four bytes whatever its value.
    // The entry has 17 bytes and the end record 4, so 800 bytes of records would give an offset of
    // 821.
    return records + ending(records.size() + ending(0).size());
}

QByteArray sheet_opening(const Worksheet& sheet)
{
    QByteArray records = begin_record(worksheet_section);
    for (int column = 0; column < sheet.column_count(); ++column) {
        const int width = sheet.width(column) * character_width;
        records += record(type::column, Packed().words({column, column, width, first_cell_format, 0, 0}));
    }
    return records
        + record(type::dimensions, Packed().words({0, sheet.row_count(), 0, sheet.column_count(), 0}));
}

QByteArray cell_record(const Worksheet::Cell& cell)
{
    Packed body;
    body.words({cell.row, cell.column, first_cell_format + format_of(cell)});
    if (cell.value.kind() == Value::Kind::text) {
        // The text is encoded first, since the length in the record counts bytes of the code page.
        const QByteArray text = excel_text(cell);
        return record(type::label, body.word(text.size()).bytes(text));
    }
    if (cell.value.kind() == Value::Kind::flag)
        return record(type::boolean, body.word(cell.value.flag()));
    return record(type::number, body.real(cell.number()));
}

QByteArray sheet_ending()
{
    constexpr int usual_window_with_frozen_panes = 0x07BE;
    return record(type::sheet_window, Packed().word(usual_window_with_frozen_panes).zeros(8)) + pane_record()
        + end_record();
}

} // namespace

// Row numbers and the row count are stored in 16 bits, so most_rows must not go above 65,535. It
// counts the row of names too: 16,384 leaves 16,383 for the table.
void write_excel_5(const Worksheet& sheet, const Path& file, int most_rows)
{
    sheet.require_at_most(most_rows, most_excel_columns);
    CompoundFile out(file, "Book");
    out.write(globals() + sheet_opening(sheet));
    sheet.for_each_cell([&](const Worksheet::Cell& cell) { out.write(cell_record(cell)); });
    out.write(sheet_ending());
    out.commit();
}

} // namespace tw
