/*
 * Writes a table's columns as a structure element and reads such an element back. For writing,
 * definition_of turns each column into a short format such as C(20), and one column that it
 * refuses fails the whole structure. For reading, read_fields collects the field elements with the
 * number each should have. structure_to_table insists on that sequence and builds a table, while
 * structure_to_numbers only skips the fields that break it. Writer and reader share
 * structure_version, so changing it makes texts written earlier unreadable to structure_to_table.
 */
#include "quotes/table_structure_text.h"

#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/word_table.h"
#include "quotes/tagged_text.h"

namespace tw {

namespace {

const QString structure_version = "2012-03-28";

const WordTable<ColumnType> type_words{
    {ColumnType::text, "character"},
    {ColumnType::number, "numeric"},
    {ColumnType::integer, "integer"},
    {ColumnType::date, "date"},
    {ColumnType::time, "datetime"},
    {ColumnType::flag, "logical"},
    {ColumnType::memo, "memo"},
    {ColumnType::currency, "currency"},
    {ColumnType::binary_float, "double"},
};

Result<QString> definition_of(const Column& column)
{
    // Checked before the type, so the limits hold for dates, flags and memos as well as for text.
    if (column.width < 1 || column.width > 254)
        return fail("Field '%1' has %2 length.", column.name, column.width);

    switch (column.type) {
    case ColumnType::text: return fmt("C(%1)", column.width);
    case ColumnType::number:
        if (column.decimals >= column.width)
            return fail("Decimal position error 1 for numeric field '%1'.", column.name);
        // Together with the check above this asks for 1 to 10 decimals and fewer than the width.
        // Width 10 with 2 decimals gives N(10,2); width 10 with none fails.
        if (column.decimals < 1 || column.decimals > 10)
            return fail("Decimal position error 2 for numeric field '%1'.", column.name);
        return fmt("N(%1,%2)", column.width, column.decimals);
    case ColumnType::currency:
    case ColumnType::binary_float:
        return fail("Unsupported field type '%1' for field '%2'.", type_words.text(column.type), column.name);
    // The remaining types have a letter as their enum value, and that letter is the whole
    // definition: an integer column gives I.
    default: return QString(QLatin1Char(static_cast<char>(column.type)));
    }
}

// One field element as read. The expected number is its place, counted from 1, and the number is
// kept as the text that was found.
struct Field {
    int expected_number;
    QString number;
    QString name;
    QString definition;

    bool is_in_sequence() const { return Decimal::leading(number) == expected_number; }
};

std::vector<Field> read_fields(const QString& text)
{
    std::vector<Field> fields;
    ElementReader reader(text);
    while (const auto field = reader.read_within("field", {"no", "name", "ddef"})) {
        fields.push_back({static_cast<int>(fields.size()) + 1, field->value("no"), field->value("name"),
            field->value("ddef")});
    }
    return fields;
}

/// Nothing when a field makes no column.
std::optional<Layout> layout_of(const std::vector<Field>& fields)
{
    Layout layout;
    for (const Field& field : fields) {
        // A memo holds any bytes, so it stands for a blob and a general column too.
        const bool is_binary = field.definition == "W" || field.definition == "G";
        const auto column = Column::from_format(field.name, is_binary ? "M" : field.definition);
        if (!column)
            return std::nullopt;
        layout.push_back(*column);
    }
    return layout;
}

// This text is only quoted in the failure message; the table itself is made from the Layout. It
// shows the definitions as they were read, so a W appears here although the layout uses M.
QString creation_statement(const Path& file, const std::vector<Field>& fields)
{
    QStringList columns;
    for (const Field& field : fields)
        columns << field.name + ' ' + field.definition;
    return fmt("CREATE TABLE %1 (%2)", file, columns.join(", "));
}

} // namespace

Result<QString> xml_structure_from_view(const Table& table)
{
    const auto element = xml_tag_and_value_to_string;
    QString fields;
    int number = 0;
    for (const Column& column : table.layout()) {
        const Result<QString> definition = definition_of(column);
        if (!definition)
            return definition;
        // Fields are numbered from 1 in layout order. The values in a row are numbered by the same
        // count, which is what ties them to their columns.
        fields += element("field",
            element("no", to_text(++number)) + element("name", column.name)
                + element("class", type_words.text(column.type)) + element("width", to_text(column.width))
                + element("ddef", *definition));
    }
    return {fmt(R"(<%1 vfp_tab_version="%2">%3</%1>)", structure_tag, structure_version, fields),
        started("xml_structure_from_view")};
}

QHash<QString, QString> structure_to_numbers(const QString& fields)
{
    QHash<QString, QString> numbers;
    for (const Field& field : read_fields(fields)) {
        // Numbers 1, 3, 3 keep the first and the third field, since each is compared with its own
        // place. Of two fields with one name, the earlier stays.
        if (field.is_in_sequence() && !numbers.contains(field.name))
            numbers.insert(field.name, to_text(field.expected_number));
    }
    return numbers;
}

Result<Table> structure_to_table(const QString& fields_text, const QString& version)
{
    if (version != structure_version)
        return fail("Expecting structure version '%1' but '%2' found.", structure_version, version);

    const std::vector<Field> fields = read_fields(fields_text);
    // The search runs backwards, so the message names the last field out of sequence: with 1, 5, 9
    // it expects 3 and finds 9.
    const auto stray = std::find_if_not(fields.rbegin(), fields.rend(), std::mem_fn(&Field::is_in_sequence));
    if (stray != fields.rend()) {
        return fail("Expecting field no %1, but field %2 found for '%3'.", stray->expected_number,
            Decimal::leading(stray->number), stray->name);
    }

    const QString alias = session_name();
    const Path file = pub.pub_temp / (alias + ".dbf");
    Table table;
    // No layout and a failed creation both leave the table unset, so the check below answers for
    // both.
    if (const auto layout = layout_of(fields))
        tolerate([&] { table = Table::create_work(file, *layout, alias); });
    if (!table)
        return fail("Create table failed on '%1'.", creation_statement(file, fields));
    return table;
}

} // namespace tw
