/*
 * Writes a table as text, one line for each row. Both layouts share one loop, which is given the
 * function that turns a value into a field and the separator to put between fields. Each line is
 * encoded into the code page and goes to a replacement, which is committed after the last row.
 */
#include "platform/sheet/text_writer.h"

#include "platform/base/code_page.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace tw::sheet {
namespace {

using FieldWriter = QString (*)(const Value&, const Column&);

// A line break inside a value would split its row. Each break character becomes one blank, so the
// length stays the same and fixed columns keep their places.
QString on_one_line(QString text)
{
    return text.replace('\r', ' ').replace('\n', ' ');
}

QString delimited_field(const Value& value, const Column& column)
{
    switch (column.type) {
    // The text say "hi" becomes "say ""hi""".
    case ColumnType::text: return '"' + on_one_line(value.text()).replace('"', "\"\"") + '"';
    case ColumnType::flag: return value.flag() ? "T" : "F";
    case ColumnType::date: return value.date().toString("MM/dd/yyyy");
    case ColumnType::time: return value.is_empty() ? "" : value.time().toString("\"MM/dd/yyyy HH:mm:ss\"");
    default: return value.is_null() ? "" : value.number().to_string();
    }
}

QString fixed_field(const Value& value, const Column& column)
{
    const auto number = [&](int width) {
        return value.is_null() ? QString(width, ' ')
                               : value.number().in_field(width, value.number().decimals());
    };
    switch (column.type) {
    case ColumnType::text: return pad_right(on_one_line(value.text()), column.width);
    case ColumnType::flag: return value.flag() ? "T" : "F";
    // An invalid date formats as nothing, and the padding then fills its eight places.
    case ColumnType::date: return pad_right(value.date().toString("yyyyMMdd"), 8);
    case ColumnType::time: return pad_right(value.time().toString("yyyyMMddHHmmss"), 14);
    case ColumnType::number: return number(column.width);
    case ColumnType::integer: return number(11);
    default: return number(21);
    }
}

void write_lines(const Table& table, const Path& file, FieldWriter field, const QString& separator)
{
    const Layout& layout = table.layout();
    Replacement out(file);
    for (const Row& row : table.rows()) {
        QStringList fields;
        for (int index = 0; index < std::ssize(layout); ++index) {
            // The index counts memo columns too, since it also serves as the column's key.
            if (layout[index].type != ColumnType::memo)
                fields << field(row.value(ColumnKey(index)), layout[index]);
        }
        out.write(to_code_page(fields.join(separator)) + "\r\n");
    }
    out.commit();
}

} // namespace

void write_delimited(const Table& table, const Path& file, QChar separator)
{
    write_lines(table, file, delimited_field, separator);
}

void write_fixed_width(const Table& table, const Path& file)
{
    write_lines(table, file, fixed_field, {});
}

} // namespace tw::sheet
