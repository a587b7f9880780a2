/*
 * Turns a table into one tagged text and back. For writing, the structure comes first, then a row
 * element for each row, with values named 1, 2, 3 by position. For reading, the structure either
 * makes a new table or, when a target is given, only tells which number belongs to which column
 * name. read_rows then appends row by row, and read_value converts each text by its column's type.
 */
#include "quotes/table_text.h"

#include "core/temporary_names.h"
#include "core/value_utilities.h"
#include "platform/base/clock.h"
#include "platform/base/dates.h"
#include "quotes/table_structure_text.h"
#include "quotes/tagged_text.h"

namespace tw {

namespace {

const QString envelope_tag = "TarnwickCorp_vfp_tab";
const QString envelope_type = "A.0.0";

/// "03/28/12" in any locale. The year lies within fifty years of today.
QDate read_date(const QString& text)
{
    const QStringList parts = text.split('/');
    // A year part longer than four characters is refused, so a date followed by a time gives no
    // date.
    if (parts.size() != 3 || parts[2].size() > 4)
        return {};
    int year = parts[2].toInt();
    if (parts[2].size() <= 2) {
        const int earliest = today().year() - 49;
        // Picks the one year with these last two digits in the hundred years from earliest. In
        // 2012 earliest is 1963: 12 gives 1963 + 49 = 2012, 62 gives 2062 and 63 gives 1963.
        // Adding 100 keeps the remainder from going negative.
        year = earliest + (year + 100 - earliest % 100) % 100;
    }
    return {year, parts[0].toInt(), parts[1].toInt()};
}

Value read_value(const Column& column, const QString& text)
{
    switch (column.type) {
    case ColumnType::text: return text.left(column.width);
    case ColumnType::memo: return text;
    case ColumnType::flag: return char_tf_to_logical(text);
    case ColumnType::date: return read_date(text);
    case ColumnType::time: return parse_short_date_time(text);
    default: return Decimal::leading(text);
    }
}

/// For each column, the name of the element that carries it: by the structure's names where there are
/// any, else by position.
QStringList element_numbers(const Layout& layout, const QHash<QString, QString>& by_name)
{
    QStringList numbers;
    // A column that the structure does not name gets an empty string, which read_rows takes as
    // nothing to read.
    for (const Column& column : layout)
        numbers << (by_name.isEmpty() ? to_text(numbers.size() + 1) : by_name.value(column.name));
    return numbers;
}

void read_rows(const QString& text, const QHash<QString, QString>& numbers_by_name, Table& table)
{
    const Layout layout = table.layout();
    const QStringList numbers = element_numbers(layout, numbers_by_name);
    // Values that the table has no column for are read too, so that no tag inside them is heeded.
    const QStringList all_numbers = numbers + numbers_by_name.values();

    ElementReader reader(text);
    while (const auto elements = reader.read_within("row", all_numbers)) {
        Row row = table.append();
        for (qsizetype place = 0; place < numbers.size(); ++place) {
            const Column& column = layout[place];
            // Tolerated value by value, so that one refused value does not cost the row its
            // others.
            if (!numbers[place].isEmpty())
                tolerate([&] { row.set(column.name, read_value(column, elements->value(numbers[place]))); });
        }
    }
}

} // namespace

QString xml_table_to_string(const Table& table, const QString& table_name)
{
    QString content = xml_structure_from_view(table).value_or({});
    for (const Row row : table.rows()) {
        QString elements;
        // Starts again for each row, because the number stands for the column's position.
        int number = 0;
        for (const auto& entry : row.values())
            elements +=
                xml_tag_and_value_to_string(to_text(++number), trim_right(field_to_string(entry.value)));
        content += xml_tag_and_value_to_string("row", elements);
    }
    note_started("xml_table_to_string");
    return fmt(
        R"(<%1 vfp_table_name="%2" type="%3">%4</%1>)", envelope_tag, table_name, envelope_type, content);
}

Result<Table> xml_string_to_table(const QString& text, Table target)
{
    const QString fields = ElementReader(text).read({structure_tag}).value(structure_tag);
    const QString name = xml_tag_and_string_to_parm_value(envelope_tag, "vfp_table_name", text);
    const QString type = xml_tag_and_string_to_parm_value(envelope_tag, "type", text);
    // A target can do without a structure, as its values are then matched by position.
    if (!target && fields.isEmpty()) {
        return {work_table({column::text("nothing", 1)}),
            fail("Neither xml structure nor input table defined for '%1' >>%2<<.", name, text.left(128))};
    }

    Result<Table> table = target
        ? target
        : structure_to_table(
            fields, xml_tag_and_string_to_parm_value(structure_tag, "vfp_tab_version", text));
    if (!table)
        return table;

    // The table exists by now, so a failure from here on is returned beside it rather than instead
    // of it.
    const Completion outcome = or_failure([&] {
        if (type != envelope_type)
            return fail("Expecting xml type '%1' but '%2' found for table '%3'.", envelope_type, type, name);
        // A table just made from the structure needs no names: structure_to_table has already made
        // sure that its fields are numbered 1, 2, 3 in column order.
        read_rows(text, target ? structure_to_numbers(fields) : QHash<QString, QString>(), *table);
        return started("xml_string_to_table");
    });
    table->go_top();
    return {*table, outcome};
}

} // namespace tw
