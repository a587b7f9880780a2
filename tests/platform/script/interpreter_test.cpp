/*
 * Runs short scripts through the interpreter and compares what they print, or the error they
 * raise, with what is expected. The fixture writes a four-row table to a temporary folder, gives
 * scripts the folder's path as a variable and redirects the interpreter's printing into a list.
 * Tests pass statements to run, which executes them in turn and hands back the collected lines;
 * error_in and scanned build on it. Variables, open tables and the current row stay in the
 * interpreter between calls, so later statements of a test depend on earlier ones.
 */
#include "platform/base/files.h"
#include "platform/script/interpreter.h"
#include "support/testing.h"

namespace tw::test {
namespace {

using enum ErrorNumber;

class Interpreting : public testing::Test {
protected:
    Interpreting()
    {
        Table parts =
            Table::create(folder / "parts.dbf", {column::text("name", 6), column::number("price", 6, 2)});
        parts.add_tag({"name"});
        int price = 0;
        for (const char* name : {"nut", "bolt", "washer", "clip"})
            parts.append({{"name", name}, {"price", ++price}});

        interpreter.variables.set("folder", folder.path().text());
        interpreter.print = [this](const QString& line) { printed << line; };
    }

    /// Statements are parted by ";", and so are the lines that they print.
    QString run(const QString& statements)
    {
        // The split knows nothing of quotes, so a text inside a statement cannot hold a semicolon.
        // If a statement throws, the exchange below is not reached, and lines printed so far stay
        // for the next call.
        for (const QString& statement : statements.split(';'))
            interpreter.run(statement);
        return std::exchange(printed, {}).join(';');
    }

    std::optional<ErrorNumber> error_in(const QString& statements)
    {
        return error_of([&] { run(statements); });
    }

    QString scanned(const QString& clause, const QString& statements = "? TRIM(name)")
    {
        QStringList lines;
        // The comma operator drops the list and yields true, the answer with which the scans here
        // go on to further rows.
        interpreter.scan(clause, [&] { return lines << run(statements), true; });
        return lines.join(' ');
    }

    // Declared before the interpreter and so destroyed after it: the folder outlasts the
    // interpreter and the tables it has selected.
    TempFolder folder;
    Interpreter interpreter;
    QStringList printed;
};

TEST_F(Interpreting, PrintsEachKindOfValue)
{
    // The empty statement and the comment print nothing; the bare ? prints the empty line before
    // the first semicolon.
    EXPECT_EQ(run("; * a comment; ?; ? 'a', 12.50, 10/4, DATE(2026,3,9), 1 = 1, .f., .NULL."),
        ";a 12.50 2.5 2026-03-09 .T. .F. .NULL.");
}

TEST_F(Interpreting, BoundVariablesKeepTheirType)
{
    int code = 7;
    QString form = "sol_form";
    interpreter.variables.bind("comp(1,1)", code);
    interpreter.variables.bind("pub_form", form);

    EXPECT_EQ(run("PUB_FORM = 'service_sol'; comp(1,1) = comp(1, 1) + 1; own = 1; own = 'x'; ? Own"), "x");
    EXPECT_EQ(error_in("pub_form = 1"), type_mismatch);
    // 3,000,000,000 is above 2,147,483,647, the largest 32-bit int. The checks below show that a
    // refused assignment leaves the bound value as it was.
    EXPECT_EQ(error_in("comp(1,1) = 3000000000"), overflow);
    EXPECT_EQ(form, "service_sol");
    EXPECT_EQ(code, 8);
}

TEST_F(Interpreting, ConvertsTheArgumentsOfOperations)
{
    interpreter.operations.add("repeat",
        [](const QString& text, std::optional<int> times) { return text.repeated(times.value_or(2)); });

    EXPECT_EQ(run("repeat('a'); ? REPEAT('a'), repeat(repeat('b', 1), 3)"), "aa bbb");
    EXPECT_EQ(error_in("repeat()"), bad_argument);
    EXPECT_EQ(error_in("repeat('a', 1, 2)"), bad_argument);
    EXPECT_EQ(error_in("repeat(1)"), type_mismatch);
}

TEST_F(Interpreting, AReturnedTableStaysOpenUntilTheScriptClosesIt)
{
    interpreter.operations.add("make", [] { return Table::cursor({column::integer("n")}, "made"); });

    // USE opens parts while the cursor is selected, yet the cursor still has its one row to count
    // afterwards. The plain USE below, with made selected, is what closes it.
    EXPECT_EQ(run("made = make(); SELECT (made); APPEND BLANK; USE folder + 'parts'; ? RECCOUNT(made)"), "1");
    run("SELECT made; USE");
    EXPECT_FALSE(find_table("made"));
}

TEST_F(Interpreting, MovesThroughTablesAndChangesThem)
{
    // The steps share one table and build on each other. By name the order is bolt, clip, nut,
    // washer (records 2, 4, 1, 3), so SKIP from the top reaches 4, SKIP 2 reaches washer and SKIP
    // -1 goes back to 1. The descending order is still set for LOCATE, which therefore meets nut
    // before bolt.
    const std::pair<const char*, const char*> steps[] = {
        {"USE folder + 'parts' ALIAS p EXCLUSIVE; ? name, price", "nut    1.00"},
        {"SET ORDER TO name; GO TOP; SKIP; ? RECNO(); SKIP 2; SKIP -1; ? RECNO()", "4;1"},
        {"SET ORDER TO name DESCENDING; GO BOTTOM; ? p.price", "2.00"},
        {"SEEK 'clip'; ? FOUND(), price; SEEK 'cl'; ? EOF()", ".T. 4.00;.T."},
        {"LOCATE FOR price < 3; ? RECNO(); LOCATE FOR price > 9; ? FOUND()", "1;.F."},
        {"APPEND BLANK; REPLACE name WITH 'pin', price WITH 0.125; ? name, price", "pin    0.13"},
        {"REPLACE price WITH price * 2 FOR price > 3; GO 4; ? price", "8.00"},
        {"DELETE; ? DELETED(); RECALL; DELETE ALL; RECALL FOR price > 2; PACK; ? RECCOUNT()", ".T.;2"},
        {"USE folder + 'parts' ALIAS p; ? TRIM(name)", "washer"},
    };
    for (const auto& [statements, output] : steps)
        EXPECT_EQ(run(statements), output) << statements;
}

TEST_F(Interpreting, ScansByScopeAndConditions)
{
    run("USE folder + 'parts'; SET ORDER TO name");
    const std::pair<const char*, const char*> cases[] = {
        {"", "bolt clip nut washer"},
        {"FOR price > 1", "bolt clip washer"},
        {"REST", "clip nut washer"},
        {"FOR price = 1 NEXT 2", "nut"},
        {"RECORD 3", "washer"},
        {"WHILE name < 'w'", "clip nut"},
        {"ALL WHILE price > 1 FOR price > 2", "clip"},
    };
    // The scans start with the current row on clip. REST, NEXT and a lone WHILE begin there, but
    // ALL makes WHILE begin at bolt: bolt passes WHILE but not FOR, clip passes both, and nut, at
    // 1, ends the scan before washer.
    for (const auto& [clause, names] : cases) {
        run("SEEK 'clip'");
        EXPECT_EQ(scanned(clause), names) << clause;
    }
    // The new names sort behind washer and the blank rows in front, but the scan still visits the
    // four original rows once, in their old order.
    EXPECT_EQ(scanned("", "? price; REPLACE name WITH 'z' + name; APPEND BLANK"), "2.00 4.00 1.00 3.00");
    EXPECT_EQ(error_of([&] { scanned("", "DELETE; PACK"); }), no_row);
}

TEST_F(Interpreting, RefusesAStatementWithoutRunningAnyOfIt)
{
    EXPECT_EQ(error_in("GO TOP"), no_table);
    run("USE folder + 'parts'");
    const std::pair<const char*, ErrorNumber> cases[] = {
        {"DELETE ALL FRO price > 3", syntax},
        {"RUN ls", syntax},
        {"price", syntax},
        {"nosuch(1)", unknown_name},
        {"SELECT other", no_table},
        {"SELECT ('')", no_table},
        {"ERASE folder + 'PARTS.DBF'", file_in_use},
        {"ERASE folder + 'none.txt'", file_missing},
    };
    for (const auto& [statement, number] : cases)
        EXPECT_EQ(error_in(statement), number) << statement;
    // The misspelt FRO must not turn the statement into a plain DELETE ALL, so the four rows are
    // still counted.
    EXPECT_EQ(interpreter.selected.count(), 4);

    run("USE; ERASE folder + 'parts.dbf'");
    EXPECT_FALSE((folder / "parts.dbf").exists());
}

} // namespace
} // namespace tw::test
