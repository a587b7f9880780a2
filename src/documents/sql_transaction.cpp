/*
 * Starts and ends manual commit mode on an ODBC connection, with the connection in `in_process` as
 * the shared state. Begin fills that slot once the connection has turned manual; commit and
 * rollback both go through `finish`, which empties it once the connection has done the work. A
 * begin must therefore come first, and a second begin is refused until the slot is empty again.
 */
#include "documents/sql_transaction.h"

#include "core/pub.h"
#include "documents/sql_queries.h"

#include <QScopedValueRollback>

namespace tw {
namespace {

std::optional<Connection> in_process;

/// A connection that is gone is the environment's error; a refusal is the connection's own.
Completion unable_to(const char* action, Connection connection)
{
    return fail("%1 level error on connection handle %2. Unable to %3 SQL transaction.",
        connection.is_open() ? "Connection" : "Environment", connection.handle(), action);
}

Completion report(const char* done, Connection connection)
{
    return succeed("SQL Transaction Management %1 for connection handle %2.", done, connection.handle());
}

Completion finish(bool (Connection::*end)(), const char* action, const char* done)
{
    // Puts the code back on leaving, whichever return is taken; the Completion has been built by
    // then.
    const QScopedValueRollback code_kept(pub.pub_comp.code);
    if (!in_process)
        return fail("Transaction not in process.");
    Connection connection = *in_process;
    if (connection.is_open() && !connection.is_manual())
        return fail("Connection handle %1 is not set to manual.", connection.handle());
    // A closed connection is not asked to end anything and is reported as an environment error.
    if (!connection.is_open() || !(connection.*end)())
        return unable_to(action, connection);
    in_process.reset();
    return report(done, connection);
}

} // namespace

Completion begin_sql_trans(Connection connection)
{
    const QScopedValueRollback code_kept(pub.pub_comp.code);
    if (in_process)
        return fail("Transaction in process & only 1 level supported.");
    if (connection.handle() <= 0)
        return fail("Connection handle %1 must be a positive integer.", connection.handle());
    if (connection.is_open() && connection.is_manual())
        return fail("Connection handle %1 already set to manual.", connection.handle());
    if (!connection.is_open() || !connection.set_manual())
        return unable_to("start", connection);
    in_process = connection;
    return report("started", connection);
}

Completion begin_sql_trans_view(const Table& cursor)
{
    return begin_sql_trans(connection_of(cursor));
}

Completion commit_sql_trans()
{
    return finish(&Connection::commit, "commit", "commited");
}

Completion rollback_sql_trans()
{
    // A closed connection can never finish, so the slot would block the next begin for good. The
    // call itself still fails, as `finish` then finds no transaction.
    if (in_process && !in_process->is_open())
        in_process.reset();
    return finish(&Connection::rollback, "rollback", "rolled back");
}

} // namespace tw
