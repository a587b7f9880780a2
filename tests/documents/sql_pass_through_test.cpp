/*
 * Runs queries, updates and transactions over ODBC against an SQLite file and checks the outcome
 * through Python's own sqlite3, which does not share the connection under test. The fixture makes
 * a table of two rows and prepares the interpreter, so the operations can be called from a script
 * as well as from C++. One transaction is open at a time for the whole program, so tests end
 * theirs by commit, rollback or disconnect. Failures are compared by their text, which must not
 * show the password of the connection string.
 */
#include "core/command_scripts.h"
#include "core/interpreter.h"
#include "core/pub.h"
#include "documents/sql_operations.h"
#include "documents/sql_queries.h"
#include "documents/sql_transaction.h"
#include "documents/sql_updates.h"
#include "platform/base/files.h"
#include "platform/table/view.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"

namespace tw::test {
namespace {

class SqlPassThrough : public testing::Test {
protected:
    SqlPassThrough()
    {
        in_sqlite("CREATE TABLE parts (id INTEGER, name VARCHAR(9), price DOUBLE, due DATE, note TEXT)");
        // The second note is 300 characters long and the first is NULL, so a query meets both a
        // long text and a missing one.
        in_sqlite("INSERT INTO parts VALUES (1, 'nut', 0.25, '2026-03-09', NULL),"
                  "(2, 'bolt', 12, NULL, printf('%300s', 'x'))");
        reset_interpreter();
        add_sql_operations(interpreter().operations);
        interpreter().variables.set("source", source);
        // The lambda refers to this fixture, which is why the destructor resets the interpreter
        // before the fixture is gone.
        interpreter().print = [this](const QString& line) { printed << line; };
    }
    ~SqlPassThrough() override
    {
        close_all_tables();
        reset_interpreter();
    }

    /// Through SQLite's own library, with no ODBC in between.
    QString in_sqlite(const QString& statement) const
    {
        // The with block commits a statement that succeeds. The rows come back as Python prints a
        // list, for example "[('pin',), ('bolt',)]".
        return python("import sqlite3, sys\n"
                      "with sqlite3.connect(sys.argv[1]) as db: print(db.execute(sys.argv[2]).fetchall())",
            {(folder / "orders.db").resolved(), statement})
            .trimmed();
    }

    QStringList run_script(const QByteArray& lines)
    {
        write_file(folder / "sql.tws", lines);
        // Stops at nothing but a failed completion, which fails the test with the script's own
        // message. The lines returned add up over several scripts in one test.
        const Completion completion = process_cmd_filename(folder / "sql.tws");
        EXPECT_TRUE(completion) << completion.text().toStdString();
        return printed;
    }

    // Declared before source, whose initial value needs the folder's path.
    TempFolder folder;
    QString source = fmt("DRIVER=SQLite3;Database=%1;PWD=secret", folder / "orders.db");
    QStringList printed;
};

TEST_F(SqlPassThrough, AScriptQueriesCommitsAndRollsBack)
{
    // The sum has no name in the query and becomes exp_6, after its place as sixth column. The
    // first delete reaches 2 rows, which pub_comp(1,3) prints, and the rollback prints 0. The
    // update is committed. The last delete is still open when the connection closes and must be
    // undone by that.
    EXPECT_EQ(run_script(R"tws(
h = sql_connect(source)
parts = sql_query_string_to_view("SELECT *, id + 1 FROM parts", "", h)
? RECCOUNT(), id, name, price, due, note, exp_6, get_database_type(parts)
SKIP
? price, LEN(note)
begin_sql_trans_view(parts)
sql_query_execute(h, "DELETE FROM parts", "")
? pub_comp(1,3), rollback_sql_trans()
begin_sql_trans(h)
sql_query_execute(h, "UPDATE parts SET name = 'pin' WHERE id = 1", "")
? commit_sql_trans()
begin_sql_trans(h)
sql_query_execute(h, "DELETE FROM parts", "")
sql_disconnect(h)
)tws"),
        QStringList({"2 1 nut  0.25 2026-03-09 .NULL. 2 sql", "12.00 300", "2 0", "0"}));
    EXPECT_EQ(in_sqlite("SELECT name FROM parts"), "[('pin',), ('bolt',)]");
    // Disconnecting has also ended the transaction, so none is left to roll back.
    EXPECT_THAT(rollback_sql_trans(), completes(1, "Transaction not in process."));
}

TEST_F(SqlPassThrough, ACursorWithAViewsPropertiesStoresItsRows)
{
    // The local table lends its structure: a view keyed on id is opened over it, and copying the
    // view's properties to the query's cursor lets the cursor write its changes back.
    Table local = Table::create(folder / "parts.dbf", {column::integer("id"), column::text("name", 9)});
    local.add_tag({"id"});
    Connection connection = Connection::connect(source);
    Table cursor = *sql_query_string_to_view("SELECT id, name, price FROM parts", "", connection);
    EXPECT_TRUE(sql_view_copy_properties(open_empty_view({{local, "id"}}), cursor));

    // The quote mark must reach the database as part of the value.
    cursor.set("name", "o'k");
    cursor.store();
    cursor.skip();
    cursor.mark_deleted();
    cursor.store();
    cursor.append({{"id", 3}, {"name", "pin"}});
    cursor.store();
    EXPECT_EQ(in_sqlite("SELECT id, name FROM parts"), R"([(1, "o'k"), (3, 'pin')])");

    // Changes the row behind the cursor's back, so the name on the server is no longer the one
    // that the cursor knows.
    in_sqlite("UPDATE parts SET name = 'other'");
    cursor.set("name", "late");
    EXPECT_EQ(error_of([&] { cursor.store(); }), ErrorNumber::update_conflict);
    // The refused edit is dropped and the row shows its former name again.
    EXPECT_EQ(cursor.text("name"), "pin");
    connection.disconnect();
}

TEST_F(SqlPassThrough, KeepsOneTransactionAtATime)
{
    Connection connection = Connection::connect(source);
    // Fills in the handle, whose number depends on how many connections were made before.
    const auto about = [&](const char* pattern) { return fmt(pattern, connection.handle()); };

    EXPECT_THAT(commit_sql_trans(), completes(1, "Transaction not in process."));
    EXPECT_EQ(pub.pub_comp.code, 0);
    EXPECT_THAT(
        begin_sql_trans(Connection(0)), completes(1, "Connection handle 0 must be a positive integer."));
    EXPECT_THAT(begin_sql_trans(connection),
        completes(0, about("SQL Transaction Management started for connection handle %1.")));
    EXPECT_THAT(
        begin_sql_trans(connection), completes(1, "Transaction in process & only 1 level supported."));

    EXPECT_THAT(commit_sql_trans(),
        completes(0, about("SQL Transaction Management commited for connection handle %1.")));

    EXPECT_TRUE(begin_sql_trans(connection));
    // Closing the connection under an open transaction makes the commit fail. The failure still
    // ends the transaction, or the rollback below would find one and no other could begin.
    connection.disconnect();
    EXPECT_THAT(commit_sql_trans(),
        completes(
            1, about("Environment level error on connection handle %1. Unable to commit SQL transaction.")));
    EXPECT_THAT(rollback_sql_trans(), completes(1, "Transaction not in process."));
}

TEST_F(SqlPassThrough, ReportsEachFailureWithoutThePassword)
{
    const auto query = [](const QString& source, const QString& database) {
        return sql_query_string_to_view("SELECT 1", source, {}, database).completion();
    };
    // A value in braces may contain a semicolon. It is masked as a whole, and the UID after it
    // stays readable.
    EXPECT_THAT(query("DSN=nowhere;PWD={se;cret};UID=me", ""),
        completes(1, "Unable to connect to SQL odbc name 'DSN=nowhere;PWD=***;UID=me'."));
    // The database name goes into a USE statement, so anything but an identifier is turned down
    // beforehand.
    EXPECT_THAT(query(source, "a; DROP TABLE parts"),
        completes(1, "Database name 'a; DROP TABLE parts' is not an identifier."));
    EXPECT_THAT(query(source, "").text(), testing::Not(contains("secret")));

    // The name is valid here, but SQLite has no USE statement, so the server's own error comes
    // back as code 1526.
    const Completion refused = query(source, "orders");
    EXPECT_EQ(refused.code(), 1526);
    EXPECT_THAT(refused.text(), contains("near \"USE\": syntax error"));

    EXPECT_THAT(sql_query_execute(Connection(999), "SELECT 1", "one").completion(),
        completes(1, "SQL command SELECT 1 failed."));
}

TEST_F(SqlPassThrough, TriesAgainOnlyAfterADeadlockOrTheLike)
{
    Connection connection = Connection::connect(source);
    const TestClock clock;
    ScriptedDialogs dialogs;

    // An ordinary error is reported after the first try, with no notice of waiting.
    EXPECT_THAT(sql_query_string_to_view("SELECT * FROM missing", "", connection).text(),
        contains("SQL error 1526; message '"));
    EXPECT_EQ(dialogs.notices.size(), 0);

    // The table does not exist. Its name puts the word "Deadlock" into the error message, which is
    // enough to cause the repeated tries.
    const auto failed = sql_query_string_to_view("SELECT * FROM [Deadlock Victim]", "", connection);
    EXPECT_EQ(failed.completion().code(), 1);
    // Thirty tries have 29 waits between them, and at 2 seconds each that makes the 58 seconds
    // below.
    ASSERT_EQ(dialogs.notices.size(), 29);
    EXPECT_THAT(dialogs.notices.last(), contains("Try 29 of 30 failed '"));
    EXPECT_EQ(clock.elapsed(), std::chrono::seconds(58));
    connection.disconnect();
}

} // namespace
} // namespace tw::test
