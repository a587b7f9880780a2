#pragma once

#include "platform/table/table.h"

namespace tw {

/// A view is a snapshot of one table's rows, joined to their parents, that opens as a `Table`.
///
/// Changes to its rows are pending until `Table::store`, with the value as last read beside them
/// (`Fields::stored`). A store writes only the changed columns, each to the table that it came from, and is
/// refused only where one of those now holds a third value. An appended or deleted row is added to or
/// deleted from the first table.
struct ViewDefinition {
    struct Source {
        Table table;
        /// The column that identifies a row; it has a tag of the same name.
        QString key;
    };
    /// Adds the columns of the parent whose key equals `by`, a column of an earlier table.
    /// A row without such a parent is left out.
    struct Join {
        Source parent;
        QString by;
    };
    /// One for each parameter. An equality on a column with a tag of its name goes through that tag.
    struct Condition {
        enum Test { equals, matches_pattern };

        QString column;
        /// In a pattern "%" stands for any run of characters. Trailing blanks count on neither side.
        Test test = equals;
    };

    Source source;
    std::vector<Join> joins;
    std::vector<Condition> conditions;
};

/// Opens on the first row; rows come in the first table's storage order.
Table open_view(const ViewDefinition& view, const std::vector<Value>& parameters, const QString& alias = {});
/// With the columns and no rows, for appending.
Table open_empty_view(const ViewDefinition& view, const QString& alias = {});

/// The first table of an open view; nothing for any other table.
std::optional<ViewDefinition::Source> view_source(const Table& view);
/// For a cursor whose rows are kept elsewhere: `Table::store` hands the current row to `send`.
void on_store(const Table& cursor, std::function<void(Row)> send);

} // namespace tw
