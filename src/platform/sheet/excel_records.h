#pragma once

#include "platform/base/code_page.h"
#include "platform/sheet/packed.h"
#include "platform/sheet/worksheet.h"

// What the Excel 2 and Excel 5 formats have in common.
namespace tw::sheet {

constexpr int most_excel_columns = 256;
constexpr int longest_excel_text = 255;
/// In twentieths of a point.
constexpr int font_height = 200;
/// Widths are in 256ths of a character.
constexpr int character_width = 256;
constexpr char date_picture[] = "mm/dd/yy;@";

/// Both writers declare their cell formats in this order.
enum CellFormat { plain_cell, heading_cell, date_cell };

inline CellFormat format_of(const Worksheet::Cell& cell)
{
    if (cell.row == 0)
        return heading_cell;
    return cell.is_date() ? date_cell : plain_cell;
}

inline QByteArray excel_text(const Worksheet::Cell& cell)
{
    return to_code_page(cell.value.text().left(longest_excel_text));
}

inline QByteArray code_page_record()
{
    return record(0x0042, Packed().word(1252));
}

/// Parts the window below the first row, with the lower pane active.
inline QByteArray pane_record()
{
    return record(0x0041, Packed().words({0, 1, 1, 0, 2}));
}

inline QByteArray end_record()
{
    return record(0x000A);
}

} // namespace tw::sheet
