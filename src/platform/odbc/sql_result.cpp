/*
 * Turns a result read from a data source into a local cursor. The source tells only the kind of
 * each column, so widths and decimals are worked out from the values before the table is made. The
 * rows then go in one by one, matched to the layout by position.
 */
#include "platform/odbc/sql_result.h"

#include "platform/base/text.h"

#include <QRegularExpression>

namespace tw {
namespace {

constexpr int widest_text = 254;
constexpr int widest_number = 20;

Column text_column(const QString& name, const std::vector<Value>& values)
{
    // Starting at 1 gives a column without rows, or with empty texts only, a valid width.
    qsizetype width = 1;
    for (const Value& value : values)
        width = std::max(width, value.text().size());
    // A longest text of 254 still makes a text column; 255 makes a memo.
    return width > widest_text ? column::memo(name) : column::text(name, static_cast<int>(width));
}

/// Decimals give way to the whole part where a column cannot hold both.
Column number_column(const QString& name, const std::vector<Value>& values)
{
    int decimals = 0;
    for (const Value& value : values)
        decimals = std::max(decimals, value.number().decimals());
    // The count only goes down, so one large number costs the whole column its decimals.
    for (const Value& value : values) {
        while (decimals > 0 && !value.number().fits(widest_number, decimals))
            --decimals;
    }
    return column::number(name, widest_number, decimals);
}

Column column_for(const QString& name, const SqlResult::SourceColumn& source)
{
    switch (source.kind) {
    case Value::Kind::flag: return column::flag(name);
    case Value::Kind::number: return number_column(name, source.values);
    case Value::Kind::date: return column::date(name);
    case Value::Kind::time: return column::time(name);
    default: return text_column(name, source.values);
    }
}

} // namespace

Table SqlResult::to_cursor(const QString& alias) const
{
    Layout layout;
    for (const SourceColumn& source : columns) {
        // A third column called "count(*)" becomes "exp_3", as does one whose name is already
        // taken.
        const bool can_be_named = is_identifier(source.name) && !find_column(layout, source.name);
        const QString name = can_be_named ? lower(source.name) : fmt("exp_%1", layout.size() + 1);
        layout.push_back(column_for(name, source).or_null());
    }

    Table cursor = Table::cursor(layout, alias);
    for (int row = 0; row < row_count; ++row) {
        Values values;
        for (size_t at = 0; at < layout.size(); ++at)
            values.set(layout[at].name, columns[at].values[row]);
        cursor.append(values);
    }
    // Appending leaves the cursor at its end, while readers start from the first row.
    cursor.go_top();
    return cursor;
}

bool is_identifier(const QString& name)
{
    static const QRegularExpression identifier(QRegularExpression::anchoredPattern("[A-Za-z_][A-Za-z0-9_]*"));
    return identifier.match(name).hasMatch();
}

} // namespace tw
