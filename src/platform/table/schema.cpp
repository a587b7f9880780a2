/*
 * Works out how a table's columns lie in the bytes of a record. with_columns turns wanted columns
 * into checked fields that have sizes but no offsets yet, arrange places them one after the other,
 * and the constructor derives the null bits, the blank record and the name lookup from the result.
 * Byte 0 holds the deletion mark, the fields follow, and the null flags come last when arrange
 * lays the record out. Names are folded in the same way when they are stored and when they are
 * looked up.
 */
#include "platform/table/schema.h"

#include "platform/base/code_page.h"
#include "platform/table/failures.h"

namespace tw {
namespace {

constexpr int longest_name = 10;
constexpr int older_memo_size = 10;

char byte_of(char character)
{
    return character;
}

// A character beyond ASCII is lowered before its conversion, because folded itself lowers only A
// to Z.
char byte_of(QChar character)
{
    return character.unicode() < 0x80 ? character.toLatin1() : to_code_page(lower(character).front());
}

std::string folded(QAnyStringView name)
{
    return name.visit([](auto text) {
        std::string bytes(text.size(), '\0');
        for (size_t at = 0; at < bytes.size(); ++at) {
            const char byte = byte_of(text.data()[at]);
            bytes[at] = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
        }
        return bytes;
    });
}

bool is_binary_type(ColumnType type)
{
    return type == ColumnType::integer || type == ColumnType::time || type == ColumnType::currency
        || type == ColumnType::binary_float;
}

// An integer needs 11 characters because the lowest 32-bit value, -2147483648, has ten digits and
// a sign. Nulls are given up for every type, even where the type itself stays.
Column in_older_format(Column column)
{
    column.nullable = false;
    switch (column.type) {
    case ColumnType::integer: return column::number(column.name, 11);
    case ColumnType::time: return column::date(column.name);
    case ColumnType::currency:
    case ColumnType::binary_float: return column::number(column.name, 20, column.decimals);
    default: return column;
    }
}

// A number needs at least one place besides its decimals: width 5 allows 4 decimals, not 5. In a
// file the width must fit one byte and the name must be short printable ASCII; a table in memory
// has neither limit.
bool is_sound(const Column& column, bool in_file)
{
    const auto is_name_letter = [](QChar c) { return c > ' ' && c.unicode() < 0x7F; };
    if (column.name.isEmpty() || column.width < 1 || column.decimals < 0
        || column.decimals > Decimal::max_decimals)
        return false;
    if (column.type == ColumnType::number && (column.decimals >= column.width || column.width > 32))
        return false;
    if (!in_file)
        return column.width <= 0xFFFF;
    return column.width <= 0xFF && column.name.size() <= longest_name
        && std::ranges::all_of(column.name, is_name_letter);
}

} // namespace

void Field::set_null(char* record, bool is_null) const
{
    if (!null_bit)
        return;
    char& flags = record[null_bit / 8];
    // Bit 122, for example, lies in byte 15 under mask 4, and the other flags in that byte keep
    // their values.
    const int mask = 1 << null_bit % 8;
    flags = static_cast<char>(is_null ? flags | mask : flags & ~mask);
}

Schema::Schema(std::vector<Field> fields, int record_size, int null_offset)
    : fields_(std::move(fields)), blank_(record_size, '\0'), null_offset_(null_offset)
{
    blank_[0] = live_mark;
    int null_bit = null_offset * 8;
    for (Field& field : fields_) {
        field.null_bit = field.column.nullable ? null_bit++ : 0;
        // Fields held as text start as blanks. Binary ones and the four-byte memo pointer stay
        // zero, since blanks there would read as a number.
        if (!is_binary_type(field.column.type) && !(field.is_memo() && field.size != older_memo_size))
            blank_.replace(field.offset, field.size, field.size, ' ');
        // The position is taken before the column is pushed. When two fields share a name, emplace
        // keeps the first, so find returns that one.
        index_by_name_.emplace(folded(field.column.name), layout_.size());
        layout_.push_back(field.column);
    }
}

// Fields of 10 and 4 bytes get offsets 1 and 11, and the null flags start at 15. One nullable
// column makes the record 16 bytes long, and nine would make it 17.
Schema Schema::arrange(std::vector<Field> fields)
{
    int offset = 1;
    int null_bits = 0;
    for (Field& field : fields) {
        field.offset = offset;
        offset += field.size;
        null_bits += field.column.nullable;
    }
    return {std::move(fields), offset + (null_bits + 7) / 8, offset};
}

bool Schema::has_memos() const
{
    return std::ranges::any_of(fields_, &Field::is_memo);
}

const Field* Schema::find(QAnyStringView name) const
{
    const auto found = index_by_name_.find(folded(name));
    return found == index_by_name_.end() ? nullptr : &fields_[found->second];
}

std::vector<Field> with_columns(
    std::vector<Field> fields, const Layout& columns, std::optional<TableFormat> format, const QString& table)
{
    QSet<QString> names;
    for (const Field& field : fields)
        names << field.column.name;

    const bool is_older = format == TableFormat::older;
    for (const Column& wanted : columns) {
        Column column = is_older ? in_older_format(wanted) : wanted;
        column.name = lower(column.name);
        if (const int width = fixed_width(column.type))
            column.width = width;
        if (!is_sound(column, format.has_value()) || names.contains(column.name))
            throw Error(
                ErrorNumber::bad_layout, fmt("Column '%1' cannot be added to '%2'.", column.name, table));
        names << column.name;
        const int size = is_older && column.type == ColumnType::memo ? older_memo_size : column.width;
        // The offset stays 0 until arrange runs, and a rewrite of the table knows a new column by
        // that.
        fields.push_back({column, static_cast<char>(column.type), is_binary_type(column.type), size});
    }
    if (fields.empty())
        throw Error(ErrorNumber::bad_layout, fmt("Table '%1' needs a column.", table));
    return fields;
}

int fixed_width(ColumnType type)
{
    switch (type) {
    case ColumnType::text:
    case ColumnType::number: return 0;
    case ColumnType::flag: return 1;
    case ColumnType::integer:
    case ColumnType::memo: return 4;
    default: return 8;
    }
}

} // namespace tw
