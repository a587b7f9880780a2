/*
 * Turns what a grid displays into a cursor by evaluating the source of each bound column against
 * each row, and reports the order a table is in. The column types are settled first, by trying the
 * expressions on the rows; only then is the cursor created and filled. If a step throws, an
 * equivalent query is written out for the failure text, which also goes to the clipboard hook.
 */
#include "documents/grid_cursor.h"

#include "core/file_names.h"
#include "core/temporary_names.h"
#include "platform/expression/expression.h"

#include <QRegularExpression>

namespace tw {
namespace {

constexpr int widest_number = 20;

// Resolves the names in an expression to the columns of one row, and knows no functions. It keeps
// a reference, so it must not outlive the row; here each one serves a single evaluation.
class RowScope : public Scope {
public:
    explicit RowScope(const Row& row) : row_(row) {}

    std::optional<Value> lookup(const QString&, const QString& name) const override
    {
        if (!row_.has_column(name))
            return std::nullopt;
        return row_.value(name);
    }
    std::optional<Value> call(const QString&, std::span<const Value>) const override { return std::nullopt; }

private:
    const Row& row_;
};

QString column_name(QString caption)
{
    static const QRegularExpression unfit("[ .#$%&-]");
    return adj_filename(caption.replace(unfit, "_"), "_");
}

/// Two captions may come to the same name, and a column may have no caption.
QString unused_name(const QString& wanted, const Layout& layout)
{
    QString name = wanted;
    // A wanted "qty" that is already taken becomes "qty_2", then "qty_3"; an empty one begins at
    // "_2".
    for (int number = 2; name.isEmpty() || find_column(layout, name); ++number)
        name = fmt("%1_%2", wanted, number);
    return lower(name);
}

/// The source's own column or, for an expression, one that holds all of its values.
Column column_for(const Table& table, const QString& source)
{
    if (const Column* own = find_column(table.layout(), source))
        return *own;
    const Expression expression = Expression::parse(source);
    // A flag, date or time settles the type at once, but numbers are followed to the last row,
    // since a later one may need more decimals: 1.5 and then 2.125 give three. Other kinds change
    // nothing, so a table without rows gives a memo.
    Column found = column::memo({});
    for (const Row& row : table.rows()) {
        const Value value = expression.evaluate(RowScope(row));
        switch (value.kind()) {
        case Value::Kind::flag: return column::flag({});
        case Value::Kind::date: return column::date({});
        case Value::Kind::time: return column::time({});
        case Value::Kind::number:
            found = column::number({}, widest_number, std::max(found.decimals, value.number().decimals()));
            break;
        default: break;
        }
    }
    return found;
}

Table select_columns(const Table& table, const std::vector<ShownColumn>& columns, const QString& alias)
{
    Layout layout;
    // Grows in step with the layout, so that one index finds both a column's name and its
    // expression.
    std::vector<Expression> sources;
    for (const auto& [caption, source] : columns) {
        Column column = column_for(table, source).or_null();
        column.name = unused_name(column_name(caption), layout);
        layout.push_back(column);
        sources.push_back(Expression::parse(source));
    }

    Table cursor = Table::cursor(layout, alias);
    for (const Row& row : table.rows()) {
        Values values;
        for (size_t index = 0; index < layout.size(); ++index)
            values.set(layout[index].name, sources[index].evaluate(RowScope(row)));
        cursor.append(values);
    }
    cursor.go_top();
    return cursor;
}

// Serves the failure text only and is not run. Its names lack the numbers that unused_name adds.
QString query_text(const Table& table, const std::vector<ShownColumn>& columns, const QString& alias)
{
    QStringList list;
    for (const auto& [caption, source] : columns)
        list << fmt("%1 AS %2", source, column_name(caption));
    return fmt("SELECT %1 FROM %2 INTO CURSOR %3", list.join(", "), table.alias(), alias);
}

} // namespace

Result<Table> grid_to_cursor(const Table& table, const std::vector<ShownColumn>& columns)
{
    std::vector<ShownColumn> bound = columns;
    std::erase_if(bound, [](const ShownColumn& column) { return is_blank(column.source); });
    const QString alias = session_name();
    Table cursor;
    if (tolerate([&] { cursor = select_columns(table, bound, alias); }))
        return {cursor, started("grid_to_cursor")};

    const Completion failure = fail("'%1' failed.", query_text(table, bound, alias));
    // An empty std::function throws when called, so the hook is tested first.
    if (put_on_clipboard)
        put_on_clipboard(failure.text());
    return failure;
}

Result<QString> view_to_index_expression(const Table& table)
{
    if (table.order().isEmpty())
        return QString();
    return {
        table.order_key(), succeed(table.direction() == Direction::ascending ? "ASCENDING" : "DESCENDING")};
}

} // namespace tw
