#pragma once

#include "core/completion.h"
#include "platform/odbc/connection.h"

// SQL pass-through: statements on ODBC data sources, for command scripts.
namespace tw {

struct SqlAnswer {
    /// Not open for a statement that gives no rows.
    Table cursor;
    int row_count = 0;
};

Completion unable_to_connect(const QString& data_source);

/// Runs a query into a new cursor, trying again while the server reports a deadlock or the like.
/// Without a connection it makes one to the data source for this query alone, and commits nothing on it.
Result<Table> sql_query_string_to_view(const QString& query, const QString& data_source,
    std::optional<Connection> connection = {}, const QString& database = {});

/// Runs a statement once. Its rows take the place of any cursor of that name.
/// A refusal by the data source has the code of `odbc_refusal`.
Result<SqlAnswer> sql_query_execute(
    Connection connection, const QString& statement, const QString& cursor_name);

/// Sends "USE", and only with a name that is an identifier.
Completion open_sql_database(const QString& database, Connection connection);

/// The connection that a pass-through cursor came from; its handle is 0 for any other table.
Connection connection_of(const Table& cursor);

/// "sql" for a pass-through cursor and "dbf" for anything else: no view of this edition has a connection.
QString get_database_type(const QString& view);

} // namespace tw
