#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

/// A column as a grid shows it.
struct ShownColumn {
    QString caption;
    /// A column of the grid's table, or an expression over its columns. Empty for an unbound column.
    QString source;
};

/// Connected by the application. A query that fails is left there for whoever looks into it.
inline std::function<void(const QString& text)> put_on_clipboard;

/// A cursor of what a grid shows: its bound columns, given in display order and named after their captions,
/// and the rows of its table in their current order.
Result<Table> grid_to_cursor(const Table& table, const std::vector<ShownColumn>& columns);

/// The key expression of the table's current order, with "ASCENDING" or "DESCENDING" as the completion's
/// text. Both are empty in storage order.
Result<QString> view_to_index_expression(const Table& table);

} // namespace tw
