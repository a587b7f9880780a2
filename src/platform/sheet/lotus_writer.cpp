#include "platform/base/code_page.h"
#include "platform/base/files.h"
#include "platform/sheet/packed.h"
#include "platform/sheet/workbooks.h"

namespace tw {
namespace {

using namespace sheet;

constexpr int most_columns = 256;
constexpr int longest_label = 239;
constexpr int widest_column = 72;

namespace type {
enum : int {
    begin = 0x00,
    end = 0x01,
    range = 0x06,
    window = 0x07,
    width = 0x08,
    number = 0x0E,
    label = 0x0F
};
} // namespace type

// A cell's format byte.
constexpr int usual_format = 0xFF;
constexpr int general_format = 0xF1;
constexpr int day_month_year = 0xF2;

struct Dialect {
    int revision;
    int most_rows;
    /// The size of the window record; Symphony does without it.
    int window_size;
};

Dialect dialect_of(LotusRelease release)
{
    switch (release) {
    case LotusRelease::one_two_three_1a: return {0x0404, 2048, 31};
    case LotusRelease::symphony_1_0: return {0x0405, 8192, 0};
    case LotusRelease::symphony_1_1: return {0x0406, 8192, 0};
    case LotusRelease::one_two_three_2: break;
    }
    return {0x0406, 8192, 32};
}

QByteArray window_record(int size)
{
    // The cursor, the usual format and width, the columns and rows on the screen, its corner, the fixed
    // titles with their corner, the borders and the width of the whole.
    Packed body;
    body.words({0, 0, general_format, 9, 8, 20, 0, 0, 0, 0, 0, 0, 4, 4, 72});
    return record(type::window, body.zeros(size - body.content().size()));
}

QByteArray declarations(const Worksheet& sheet, const Dialect& dialect)
{
    QByteArray records = record(type::begin, Packed().word(dialect.revision));
    records += record(type::range, Packed().words({0, 0, sheet.column_count() - 1, sheet.row_count() - 1}));
    if (dialect.window_size > 0)
        records += window_record(dialect.window_size);
    for (int column = 0; column < sheet.column_count(); ++column)
        records +=
            record(type::width, Packed().word(column).byte(std::min(sheet.width(column), widest_column)));
    return records;
}

QByteArray label_of(const QString& text)
{
    QByteArray label = to_code_page(text.left(longest_label));
    // Bytes below the blank end a label or shift it to another character set.
    std::ranges::replace_if(
        label, [](uchar byte) { return byte < ' '; }, ' ');
    // The apostrophe aligns it to the left.
    return '\'' + label + '\0';
}

QByteArray cell_record(const Worksheet::Cell& cell)
{
    Packed body;
    body.byte(cell.is_date() ? day_month_year : usual_format).words({cell.column, cell.row});
    if (cell.value.kind() == Value::Kind::text)
        return record(type::label, body.bytes(label_of(cell.value.text())));
    return record(type::number, body.real(cell.number()));
}

} // namespace

void write_lotus(const Worksheet& sheet, const Path& file, LotusRelease release)
{
    const Dialect dialect = dialect_of(release);
    sheet.require_at_most(dialect.most_rows, most_columns);
    Replacement out(file);
    out.write(declarations(sheet, dialect));
    sheet.for_each_cell([&](const Worksheet::Cell& cell) { out.write(cell_record(cell)); });
    out.write(record(type::end));
    out.commit();
}

} // namespace tw
