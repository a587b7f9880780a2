/*
 * Describes table columns and decides what they accept. Columns are made by the small makers at
 * the end, which lower the name and fix the width of each type; from_format checks a written
 * format and then calls the same makers. blank and holds work from the finished column, and the
 * free functions search and join whole layouts.
 */
#include "platform/table/layout.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/table/field_codec.h"

#include <QRegularExpression>

namespace tw {

// The pattern allows spaces and either letter case, but the width and decimals must make sense for
// the letter. A missing number counts as 0, so a bare "C" or "N" yields nothing, while "I" or "D"
// ignores any numbers given.
std::optional<Column> Column::from_format(const QString& name, const QString& format)
{
    static const QRegularExpression shape(R"(^ *([A-Z]) *(?:\( *(\d{1,3}) *(?:, *(\d{1,2}) *)?\))? *\z)");
    const auto match = shape.match(upper(format));
    if (!match.hasMatch() || is_blank(name))
        return std::nullopt;

    const int width = match.captured(2).toInt();
    const int decimals = match.captured(3).toInt();
    const auto if_sound = [](bool is_sound, const Column& column) {
        return is_sound ? std::optional(column) : std::nullopt;
    };
    switch (match.captured(1).front().toLatin1()) {
    case 'C': return if_sound(width >= 1 && width <= 254, column::text(name, width));
    case 'N':
    case 'F':
        // Decimals must stay below the width: "N(12,4)" passes and "N(4,4)" does not.
        return if_sound(width <= 20 && decimals < width && decimals <= Decimal::max_decimals,
            column::number(name, width, decimals));
    case 'B': {
        // "B(2)" and "B(8,2)" say the same.
        const int shown = match.hasCaptured(3) ? decimals : width;
        return if_sound(shown <= Decimal::max_decimals, column::binary_float(name, shown));
    }
    case 'I': return column::integer(name);
    case 'D': return column::date(name);
    case 'T': return column::time(name);
    case 'L': return column::flag(name);
    case 'M': return column::memo(name);
    case 'Y': return column::currency(name);
    }
    return std::nullopt;
}

Column Column::or_null() const
{
    return {name, type, width, decimals, true};
}

// The blank number carries the column's decimals, and blank dates and times are null Qt values.
// Nullable columns get the same blanks, not null.
Value Column::blank() const
{
    switch (kind_of(type)) {
    case Value::Kind::flag: return false;
    case Value::Kind::number: return Decimal(0).rounded(decimals);
    case Value::Kind::date: return QDate();
    case Value::Kind::time: return QDateTime();
    default: return QString();
    }
}

// Trailing spaces don't count against the width, so "AB" followed by spaces still fits a text
// column of 2. A memo has no limit of length here, but its characters must exist in the code page.
bool Column::holds(const Value& value) const
{
    if (value.is_null())
        return nullable;
    if (!is_of_kind(type, value))
        return false;
    if (value.kind() == Value::Kind::text) {
        return fits_code_page(value.text())
            && (type == ColumnType::memo || trim_right(value.text()).size() <= width);
    }
    // The remaining kinds are encoded into scratch space, and the encoder's answer decides.
    std::string room(std::max(width, 8), ' ');
    return encode_field(*this, value, room.data());
}

Layout operator+(Layout first, const Layout& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The pointer leads into the layout, so it lasts only until the layout is changed or destroyed.
// With duplicate names the first one wins.
const Column* find_column(const Layout& layout, const QString& name)
{
    for (const Column& column : layout) {
        if (same_ignoring_case(column.name, name))
            return &column;
    }
    return nullptr;
}

// Only the position of the underscore counts, fourth from the end, not what follows it. A name of
// four characters or fewer comes back unchanged, so the stem is never empty for a name that isn't.
QString column_stem(const QString& name)
{
    constexpr int ending = 4;
    return name.size() > ending && name[name.size() - ending] == '_' ? name.chopped(ending) : name;
}

namespace column {

Column text(const QString& name, int width)
{
    return {lower(name), ColumnType::text, width};
}

Column number(const QString& name, int width, int decimals)
{
    return {lower(name), ColumnType::number, width, decimals};
}

Column integer(const QString& name)
{
    return {lower(name), ColumnType::integer, 4};
}

Column date(const QString& name)
{
    return {lower(name), ColumnType::date, 8};
}

Column time(const QString& name)
{
    return {lower(name), ColumnType::time, 8};
}

Column flag(const QString& name)
{
    return {lower(name), ColumnType::flag, 1};
}

Column memo(const QString& name)
{
    return {lower(name), ColumnType::memo, 4};
}

// append_key scales currency to four decimals as well, so the two must agree.
Column currency(const QString& name)
{
    return {lower(name), ColumnType::currency, 8, 4};
}

Column binary_float(const QString& name, int decimals)
{
    return {lower(name), ColumnType::binary_float, 8, decimals};
}

} // namespace column
} // namespace tw
