/*
 * Registers the SQL functions under the names that scripts call, with thin adapters where a
 * script's arguments or results differ from the C++ ones. Scripts hold a connection as a number,
 * which is made into a `Connection` on each call. Cursors that a query or statement yields become
 * the interpreter's selected table, so that the script's next commands work on them.
 */
#include "documents/sql_operations.h"

#include "core/interpreter.h"
#include "core/loose_arguments.h"
#include "core/pub.h"
#include "documents/sql_queries.h"
#include "documents/sql_transaction.h"
#include "documents/sql_updates.h"

namespace tw {

// This specialization must stand before the registrations that need it for their `Connection`
// parameters.
template <>
struct ScriptType<Connection> {
    static Connection from_value(const Value& handle) { return Connection(handle.integer()); }
};

namespace {

int sql_connect(const QString& source)
{
    const int handle = Connection::connect(source).handle();
    // The script gets just the handle, and one that isn't above 0 means that no connection was
    // made.
    static_cast<void>(handle > 0 ? started("sql_connect") : unable_to_connect(source));
    return handle;
}

Completion sql_disconnect(Connection connection)
{
    return or_failure([&] {
        connection.disconnect();
        return started("sql_disconnect");
    });
}

void select_if_open(const Table& cursor)
{
    // After a failure, or a statement that gives no rows, the script's selection stays as it was.
    if (cursor)
        interpreter().selected = cursor;
}

Result<Table> query(
    const QString& text, const QString& source, const Any& handle, const std::optional<QString>& database)
{
    // Anything but a number counts as no handle, and the query then connects to the source by
    // itself.
    const bool has_handle = is_given(handle, Value::Kind::number);
    auto cursor = sql_query_string_to_view(text, source,
        has_handle ? std::optional(Connection(handle->integer())) : std::nullopt,
        database.value_or(QString()));
    select_if_open(cursor.value_or({}));
    return cursor;
}

/// Scripts pass nothing by reference, so the row count goes to `pub_comp(1,3)`.
Completion execute(Connection connection, const QString& statement, const QString& cursor_name, Any)
{
    const auto answer = sql_query_execute(connection, statement, trim(cursor_name));
    select_if_open(answer.value_or({}).cursor);
    // A failed statement leaves 0 here, not the count of an earlier one.
    pub.pub_comp.extra = answer.value_or({}).row_count;
    return answer.completion();
}

} // namespace

void add_sql_operations(Operations& operations)
{
    operations.add("sql_connect", sql_connect);
    operations.add("sql_disconnect", sql_disconnect);
    operations.add("sql_query_string_to_view", query);
    operations.add("sql_query_execute", execute);
    operations.add("open_sql_database", open_sql_database);
    // The container comes first when it is named; there is only the one.
    operations.add("get_database_type", [](const Value& first, const Any& second) {
        // With one argument, that is the view's name; with two, the second is.
        return get_database_type(second.value_or(first).text());
    });
    operations.add("sql_view_copy_properties", sql_view_copy_properties);
    operations.add("begin_sql_trans", begin_sql_trans);
    operations.add("begin_sql_trans_view", [](const QString& alias) {
        // The named table becomes the selected one before the transaction begins, and stays so
        // whatever the outcome.
        return begin_sql_trans_view(interpreter().selected = interpreter().table(alias));
    });
    operations.add("commit_sql_trans", commit_sql_trans);
    operations.add("rollback_sql_trans", rollback_sql_trans);
}

} // namespace tw
