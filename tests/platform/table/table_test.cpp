/*
 * Tests what a Table promises its callers: values and nulls kept by type, writes that succeed
 * whole or change nothing, locks and sharing, changes of layout, copies between tables, read-only
 * files and nested transactions. The tables are disk files, work tables or cursors, often filled
 * by with_names, which makes a row's id its record number at first. Table is a handle, so rows
 * added through a copy show in the caller's variable.
 */
#include "platform/base/files.h"
#include "platform/table/transaction.h"
#include "sample.h"

#include <QFile>

namespace tw::test {
namespace {

using testing::ElementsAre;

const Layout every_type{column::text("desc", 6).or_null(), column::number("n", 7, 2),
    column::integer("i").or_null(), column::date("date"), column::time("t"), column::flag("select"),
    column::memo("m").or_null(), column::currency("y"), column::binary_float("b", 2)};

TEST(Table, KeepsEveryTypeAndNullsApartFromBlanks)
{
    const TempFolder folder;
    // The size of 6 bytes carries fromUtf8 past the zero inside the text. 922337.2036 is
    // 9223372036 ten-thousandths, more than 32 bits hold.
    const Values full{{"desc", QString::fromUtf8("€\0 z", 6)}, {"n", -12.50_dec}, {"i", -7},
        {"date", QDate(2026, 2, 28)}, {"t", QDateTime({2026, 2, 28}, {23, 59, 59})}, {"select", true},
        {"m", QString(5000, 'm') + "\r\n "}, {"y", 922337.2036_dec}, {"b", 0.125_dec}};
    Table table = Table::create(folder / "all", every_type);
    table.append(full);
    table.append();
    table.append({{"desc", Value()}, {"I", Value()}, {"m", Value()}});
    table.close();

    table = Table::open(folder / "ALL.DBF");
    EXPECT_EQ(table.layout(), every_type);
    for (const auto& [name, value] : full)
        EXPECT_EQ(table.value(name), value) << name.toStdString();
    table.skip();
    for (const Column& column : every_type)
        EXPECT_EQ(table.value(column.name), column.blank());
    table.skip();
    for (const Column& column : every_type)
        EXPECT_EQ(table.value(column.name).is_null(), column.nullable);

    EXPECT_FALSE(table.skip());
    // Past the last of three records the number is 4; reading gives blanks there, even in a
    // nullable column, and writing is refused.
    EXPECT_EQ(table.record_number(), 4);
    EXPECT_EQ(table.value("desc"), Value(""));
    EXPECT_EQ(error_of([&] { table.set("n", 1); }), ErrorNumber::no_row);
}

TEST(Table, WritesAllValuesOrNone)
{
    Table table = with_names(Table::cursor(parts), {"bolt", "nut"});
    table.add_tag({.name = "id", .unique = true});
    // With price at 8 characters and 2 decimals, 99999.99 fits but 100000.00 and -10000.00 take 9,
    // and 99999.995 rounds up to 100000.00. The id 2147483648 is one above the greatest signed
    // 32-bit integer.
    const std::pair<Values::Entry, ErrorNumber> refused[] = {
        {{"price", 100000}, ErrorNumber::overflow},
        {{"price", 99999.995_dec}, ErrorNumber::overflow},
        {{"price", -10000}, ErrorNumber::overflow},
        {{"id", 2147483648}, ErrorNumber::overflow},
        {{"price", "1"}, ErrorNumber::type_mismatch},
        {{"name", Value()}, ErrorNumber::null_refused},
        {{"colour", "red"}, ErrorNumber::unknown_column},
        {{"id", 1}, ErrorNumber::duplicate_key},
    };
    for (const auto& [entry, number] : refused) {
        // notes comes before the refused entry, so its old text shows that no part of the update
        // was kept.
        EXPECT_EQ(error_of([&] { table.update({{"notes", "new"}, entry}); }), number);
        // An entry that is itself an id follows the 9 and has to win, or the append would go
        // through.
        EXPECT_EQ(error_of([&] { table.append({{"id", 9}, entry}); }), number);
        EXPECT_EQ(table.text("notes"), "About nut");
        EXPECT_THAT(ids(table.rows_by("id")), ElementsAre(1, 2));
    }
    // Text is cut to the 12 characters of name, the last of them a blank. The decimal 1.005 rounds
    // up to 1.01; the nearest double lies just under it and would give 1.00.
    table.update({{"name", "a name that is too long"}, {"price", 1.005_dec}});
    EXPECT_EQ(table.text("name"), "a name that");
    EXPECT_EQ(table.number("price").to_string(), "1.01");
}

TEST(Table, SharedOpeningsSeeEachOtherAndAnExclusiveOneStandsAlone)
{
    const TempFolder folder;
    const Path file = folder / "parts.dbf";
    // With LOCK_NB, flock fails at once if the lock is held, so the other process prints yes only
    // when it gets the lock.
    const auto other_process_can_lock = [&](const QString& lock) {
        return python("import fcntl, sys\ntry: fcntl.flock(open(sys.argv[1]), fcntl.LOCK_NB | fcntl." + lock
                + "); print('yes')\nexcept OSError: pass",
            {file.text()})
            .contains("yes");
    };
    Table first = Table::create(file, parts, "Parts");
    EXPECT_EQ(error_of([&] { Table::open(file); }), ErrorNumber::file_in_use);
    EXPECT_EQ(error_of([&] { erase_table(file); }), ErrorNumber::file_in_use);
    EXPECT_EQ(error_of([&] { Table::cursor(parts, "PARTS"); }), ErrorNumber::alias_in_use);
    EXPECT_FALSE(other_process_can_lock("LOCK_SH"));
    find_table("parts").close();
    EXPECT_FALSE(first);

    first = Table::open(file);
    Table second = Table::open(folder / "PARTS");
    int changes = 0;
    const auto watching = second.watch([&] { ++changes; });
    with_names(first, {"bolt"});
    EXPECT_EQ(changes, 1);
    // second opened an empty table, and a row added through first does not move it from the end,
    // though its rows() finds the row.
    EXPECT_TRUE(second.at_end());
    EXPECT_THAT(ids(second.rows()), ElementsAre(1));
    EXPECT_TRUE(other_process_can_lock("LOCK_SH"));
    EXPECT_EQ(error_of([&] { Table::open(file, Access::exclusive); }), ErrorNumber::file_in_use);
    EXPECT_EQ(error_of([&] { first.pack(); }), ErrorNumber::not_exclusive);

    const auto outsider = file_system().open(file, OpenMode::read);
    ASSERT_TRUE(outsider->try_lock(File::Lock::shared));
    // One shared lock held elsewhere is enough to stop a write.
    EXPECT_EQ(error_of([&] { first.set("name", "nut"); }), ErrorNumber::file_in_use);
}

TEST(Table, PacksAndChangesColumnsKeepingRowsAndTags)
{
    const TempFolder folder;
    for (Table table :
        {Table::create(folder / "a", parts), Table::create_work(folder / "b", parts), Table::cursor(parts)}) {
        with_names(table, {"c", "b", "a"});
        table.add_tag({"name"});
        table.add_tag({"price"});
        table.set_order("price");
        table.go_to(2);
        table.mark_deleted();
        table.add_columns({column::flag("sold").or_null()});
        // The order in use goes with the column's tag, yet the table stays on the deleted record
        // 2.
        table.drop_column("price");
        EXPECT_TRUE(table.is_deleted());
        EXPECT_EQ(table.record_count(), 3);
        EXPECT_EQ(table.count(), 2);
        EXPECT_EQ(table.tag_names(), QStringList{"name"});

        table.pack();
        EXPECT_THAT(ids(table.records()), ElementsAre(1, 3));
        EXPECT_EQ(table.first_by("name")->text("notes"), "About a");
        EXPECT_EQ(error_of([&] { table.add_columns({column::flag("SOLD")}); }), ErrorNumber::bad_layout);
        table.clear();
        EXPECT_THAT(ids(with_names(table, {"z"}).rows_by("name")), ElementsAre(1));
    }
    // a.dbf, a.fpt and a.cdx are left; the work table and the cursor leave nothing in the folder.
    EXPECT_EQ(list_folder(folder.path()).size(), 3u);
    EXPECT_THAT(ids(Table::open(folder / "a").rows_by("name")), ElementsAre(1));
}

TEST(Table, CopiesRowsByColumnName)
{
    Table source =
        with_names(Table::cursor(parts + Layout{column::integer("stock").or_null()}), {"b", "a", "c"});
    // with_names ends on the last row, c, so the null goes there; it arrives as 0 in a column that
    // takes no null.
    source.set("stock", Value());
    source.add_tag({"name"});
    source.set_order("name");
    Table target = Table::cursor({column::memo("notes"), column::number("id", 3), column::integer("stock")});
    target.append_from(source, [](const Fields& row) { return row.text("name") != "b"; });
    EXPECT_THAT(ids(target.rows()), ElementsAre(2, 3));
    EXPECT_EQ(target.row_at(1).text("notes"), "About c");
    EXPECT_EQ(target.row_at(1).value("stock"), Value(0));

    // A value goes to the column whose name agrees up to the last part: po_no_k01 fills po_no_k04.
    // tcn_k01 finds none and is dropped.
    const Values renamed =
        Values{{"po_no_k01", "A"}, {"tcn_k01", "B"}}.by_stem({column::text("po_no_k04", 5)});
    EXPECT_EQ(renamed.value("po_no_k04"), Value("A"));
    EXPECT_FALSE(renamed.contains("tcn_k01"));
}

TEST(Table, AReadOnlyFileOpensForReading)
{
    const TempFolder folder;
    with_names(Table::create(folder / "a", parts), {"b", "a"}).close();
    QFile::setPermissions((folder / "a.dbf").text(), QFile::ReadOwner);
    Table table = Table::open(folder / "a", Access::exclusive);
    table.add_tag({"name"});
    EXPECT_THAT(ids(table.rows_by("name")), ElementsAre(2, 1));
    EXPECT_EQ(error_of([&] { table.set("name", "c"); }), ErrorNumber::read_only);
    table.close();
    EXPECT_FALSE((folder / "a.cdx").exists());
}

TEST(Table, AnInnerTransactionUndoesOnlyItsOwnWrites)
{
    const TempFolder folder;
    open_journal(folder.path());
    Table table = with_names(Table::create(folder / "a", parts), {"old"});
    table.add_tag({"name"});
    Transaction outer;
    with_names(table, {"kept"});
    {
        const Transaction inner;
        table.update({{"name", "zzz"}, {"notes", "over"}});
        table.clear();
        // After the clear, far more rows than the former two are added, so undoing has to restore
        // both the lost content and the earlier count.
        for (int n = 0; n < 20000; ++n)
            with_names(table, {"gone"});
    }
    EXPECT_TRUE(table.at_end());
    EXPECT_THAT(ids(table.rows_by("name")), ElementsAre(2, 1));
    // The close comes before the commit, and the writes must still reach the file.
    table.close();
    outer.commit();
    close_journal();

    table = Table::open(folder / "a");
    EXPECT_THAT(ids(table.rows_by("name")), ElementsAre(2, 1));
    EXPECT_EQ(table.row_at(1).text("notes"), "About kept");
}

} // namespace
} // namespace tw::test
