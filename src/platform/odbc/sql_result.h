#pragma once

#include "platform/table/table.h"

namespace tw {

/// What a data source answers to one statement.
struct SqlResult {
    struct SourceColumn {
        QString name;
        Value::Kind kind;
        /// One for each row.
        std::vector<Value> values;
    };

    /// None for a statement that gives no rows, such as UPDATE.
    std::vector<SourceColumn> columns;
    /// The rows that it gave or changed.
    int row_count = 0;

    /// A cursor on its first row, with columns wide enough for every value. A column that a script could
    /// not name, such as "count(*)" or a repeated one, is called "exp_" and its place.
    Table to_cursor(const QString& alias) const;
};

/// Letters, digits and "_", with no digit first: a name that can be put into a statement as it is.
bool is_identifier(const QString& name);

} // namespace tw
