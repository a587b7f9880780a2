/*
 * Runs SQL statements over ODBC and keeps a list of the cursors they produced, each with its
 * connection. A query for a view goes through the retry loop, which calls `sql_query_execute`
 * until it succeeds, fails for a lasting reason or runs out of tries. That list is what tells a
 * pass-through cursor from any other table, so cursors must be made through `make_cursor`. It is
 * shared by all calls and has no lock.
 */
#include "documents/sql_queries.h"

#include "core/temporary_names.h"
#include "platform/base/dialogs.h"
#include "platform/base/passwords.h"

#include <QScopeGuard>

namespace tw {
namespace {

constexpr int max_tries = 30;

/// The open pass-through cursors, each with its connection.
std::vector<std::pair<Table, Connection>> cursor_connections;

Table make_cursor(const SqlResult& result, const QString& name, Connection connection)
{
    // Only an earlier pass-through cursor of that name is closed here; a table with no known
    // connection is left open.
    if (Table earlier = find_table(name); connection_of(earlier).handle() != 0)
        earlier.close();
    // Closed cursors leave the list at this point, including the one just closed, so that it
    // doesn't grow with every query.
    std::erase_if(cursor_connections, [](const auto& entry) { return !entry.first.is_open(); });
    return cursor_connections.emplace_back(result.to_cursor(name), connection).first;
}

Completion failure_of(const Error& error)
{
    return {static_cast<int>(error.number()), error.message()};
}

// Tells whether another try may help. Busy always counts, a refusal by the data source only with
// one of these phrases. They must be in lower case, as the text is lowered before the search.
bool is_passing(const Completion& failure)
{
    const auto number = static_cast<ErrorNumber>(failure.code());
    const auto says = [&](const char* phrase) { return lower(failure.text()).contains(phrase); };
    return number == ErrorNumber::busy
        || (number == odbc_refusal
            && (says("deadlock victim") || says("intra-query parallelism") || says("out of resources")));
}

Result<Table> query_with_retries(Connection connection, const QString& query)
{
    // One name serves all the tries, so a later try replaces whatever an earlier one left.
    const QString cursor_name = get_unused_view_name();
    for (int attempt = 1;; ++attempt) {
        const auto answer = sql_query_execute(connection, query, cursor_name);
        if (answer)
            return {answer->cursor, started("sql_query_string_to_view")};
        // The thirtieth failure returns at once, without another notice.
        if (attempt == max_tries || !is_passing(answer.completion()))
            return fail("SQL error %1; message '%2'.", answer.completion().code(), answer.text());
        // The notice time grows with the attempts: the fifteenth gives 1 + 15 / 15 = 2 seconds.
        dialogs().show_notice(fmt("Try %1 of %2 failed '%3'.", attempt, max_tries, answer.text()).left(250),
            std::chrono::seconds(1 + Decimal(attempt).divided_by(15, 0).to_int()));
    }
}

QString usual_database(const QString& data_source)
{
    return lower(data_source).startsWith("vesk_sql") ? "vesk_db1" : data_source;
}

} // namespace

Completion unable_to_connect(const QString& data_source)
{
    return fail("Unable to connect to SQL odbc name '%1'.", without_passwords(data_source));
}

Result<Table> sql_query_string_to_view(const QString& query, const QString& data_source,
    std::optional<Connection> connection, const QString& database)
{
    Connection used = connection ? *connection : Connection::connect(data_source);
    if (used.handle() < 1)
        return unable_to_connect(data_source);
    // A caller's connection is used as it stands: its database and commit mode aren't changed, the
    // `database` argument is ignored, and it stays connected.
    if (connection)
        return query_with_retries(used, query);

    // Set up before the database is opened, so that the connection is also given up when that
    // fails or the query does.
    const auto disconnect = qScopeGuard([&] { used.disconnect(); });
    if (auto opened = open_sql_database(database.isEmpty() ? usual_database(data_source) : database, used);
        !opened)
        return opened;
    used.set_manual();
    return query_with_retries(used, query);
}

Result<SqlAnswer> sql_query_execute(
    Connection connection, const QString& statement, const QString& cursor_name)
{
    SqlAnswer answer;
    const Attempt attempt = tolerate([&] {
        const SqlResult result = connection.execute(statement);
        // A result without columns makes no cursor, and any cursor of that name stays open; the
        // row count is passed on in both cases.
        answer = {result.columns.empty() ? Table() : make_cursor(result, cursor_name, connection),
            result.row_count};
    });
    if (attempt)
        return {answer, started("sql_query_execute")};
    // These two keep their number and text, which `is_passing` needs to decide on another try.
    // Other errors get a general message with the statement, its passwords removed.
    if (attempt.error->number() == odbc_refusal || attempt.error->number() == ErrorNumber::busy)
        return failure_of(*attempt.error);
    return fail("SQL command %1 failed.", without_passwords(statement));
}

Completion open_sql_database(const QString& database, Connection connection)
{
    // The name is joined to the statement as plain text, so anything that isn't an identifier is
    // turned down before it is sent. Blanks around it are allowed and trimmed.
    if (!is_identifier(trim(database)))
        return fail("Database name '%1' is not an identifier.", without_passwords(database));
    const Attempt attempt = tolerate([&] { connection.execute("USE " + trim(database)); });
    return attempt ? started("open_sql_database") : failure_of(*attempt.error);
}

Connection connection_of(const Table& cursor)
{
    for (const auto& [known, connection] : cursor_connections) {
        // Compares the table itself and not its name, so another table that later bears the same
        // name isn't taken for the cursor.
        if (known.is_same_as(cursor))
            return connection;
    }
    return Connection(0);
}

QString get_database_type(const QString& view)
{
    note_started("get_database_type");
    return connection_of(find_table(view)).handle() == 0 ? "dbf" : "sql";
}

} // namespace tw
