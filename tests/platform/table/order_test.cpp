/*
 * Checks the order in which tags list rows, and the seeking, skipping and uniqueness that rest on
 * it. An order is read in two ways, as a list from rows and by moving the current row with go_top
 * and skip, and both must agree. Rows with equal keys are expected in record order, even in a
 * descending order, and deleted rows are left out. The last test compares a tag that has gone
 * through thousands of random changes with a plain sort of the rows.
 */
#include "platform/base/text.h"
#include "platform/table/transaction.h"
#include "sample.h"

#include <random>

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Follows the order that is set by moving the table's current row, which is left at the end.
std::vector<int> walked(Table& table)
{
    std::vector<int> found;
    for (table.go_top(); !table.at_end(); table.skip())
        found.push_back(table.integer("id"));
    return found;
}

TEST(Order, EachKindOfKeySortsAsItsValuesDo)
{
    Table table = Table::cursor(parts + Layout{column::currency("cost"), column::time("at").or_null()});
    const QDate day(2026, 3, 1);
    table.append({{"id", 1}, {"name", "b 10"}, {"price", 2.5_dec}, {"date", day}, {"cost", -1}, {"at", day}});
    table.append({{"id", -2}, {"name", "B 9"}, {"price", -10}, {"cost", 0.0001_dec},
        {"at", QDateTime(day, {0, 0, 1})}});
    table.append({{"id", 3}, {"name", "a"}, {"price", -0.5_dec}, {"date", day.addDays(-1)}, {"at", Value()}});
    table.append({{"id", 4}, {"name", "a"}, {"price", 10}, {"date", day}, {"cost", -2}});

    // Equal keys stay in record order, so by name 3 comes before 4 both ascending and descending.
    // Capitals sort before small letters: B 9, a, a, b 10. For at, the null of 3 comes first, then
    // the unset time of 4, midnight, and one second past it.
    const std::pair<Tag, std::vector<int>> cases[] = {
        {{"id"}, {-2, 1, 3, 4}},
        {{"price"}, {-2, 3, 1, 4}},
        {{"cost"}, {4, 1, 3, -2}},
        {{"date"}, {-2, 3, 1, 4}},
        {{"at"}, {3, 4, 1, -2}},
        {{"name"}, {-2, 3, 4, 1}},
        {{"t", "name", Direction::descending}, {1, 3, 4, -2}},
        {{"t", "UPPER(name)"}, {3, 4, 1, -2}},
        {{"t", "DTOS(date) + STR(price,6,2)"}, {-2, 3, 1, 4}},
        {{"t", "ALLTRIM(name) + 'z'"}, {-2, 3, 4, 1}},
        {{"t", "VAL(SUBSTR(name,3))"}, {3, 4, -2, 1}},
        {{"t", "IIF(price < 0, 'z', LEFT(name,1))"}, {4, 1, -2, 3}},
        {{.name = "t", .key = "-price", .condition = ".NOT.DELETED() .AND. id > 1"}, {4, 3}},
        {{.name = "t",
             .key_function =
                 [](const Fields& row) {
                     // The name decides first. For the two rows named a, the negated prices -10
                     // and 0.5 put 4 before 3.
                     return std::vector{row.value("name"), Value(-row.number("price"))};
                 }},
            {-2, 4, 3, 1}},
    };
    // Many cases add a tag named t, so add_tag has to replace the earlier key of that name.
    for (const auto& [tag, expected] : cases) {
        SCOPED_TRACE((tag.name + ' ' + tag.key).toStdString());
        table.add_tag(tag);
        table.set_order(tag.name);
        EXPECT_EQ(ids(table.rows()), expected);
        EXPECT_EQ(walked(table), expected);
    }
}

TEST(Order, IsSoughtByWholeKeyOrByPrefix)
{
    Table table = with_names(Table::cursor(parts), {"nut", "bolt", "bolts", "bolt"});
    table.add_tag({"name"});
    table.add_tag({"id"});
    table.add_tag({"both", "STR(id,10)+name"});
    table.add_tag({.name = "own", .key_function = [](const Fields& row) {
                       return std::vector{row.value("name"), row.value("id")};
                   }});
    for (const char* tag : {"name", "own"}) {
        // Trailing blanks do not count in a whole key, but an x after them does.
        EXPECT_THAT(ids(table.with_key(tag, "bolt                 ")), ElementsAre(2, 4));
        EXPECT_THAT(ids(table.with_key(tag, "bol")), IsEmpty());
        EXPECT_THAT(ids(table.with_key(tag, "bolt        x")), IsEmpty());
        EXPECT_THAT(ids(table.with_prefix(tag, "bol")), ElementsAre(2, 4, 3));
    }
    EXPECT_THAT(ids(table.with_prefix("both", "         3")), ElementsAre(3));
    EXPECT_THAT(ids(table.with_key("id", 2.0_dec)), ElementsAre(2));
    // 4294967298 is 2^32 + 2 and would become 2 if cut to 32 bits; 2.1 must not be rounded to 2.
    for (const Value& absent : {Value(2.1_dec), Value(4294967298), Value()})
        EXPECT_THAT(ids(table.with_key("id", absent)), IsEmpty());

    table.set_order("name", Direction::descending);
    // The descending order is nut, bolts, bolt, bolt (1, 3, 2, 4), and a seek stops at the first
    // match in that order.
    EXPECT_TRUE(table.seek_prefix("bo") && table.integer("id") == 3);
    EXPECT_TRUE(table.seek("bolt") && table.integer("id") == 2);
    EXPECT_FALSE(table.seek("washer"));
    EXPECT_TRUE(table.at_end());
}

TEST(Order, ASkipLeavesADeletedRowOnEitherSide)
{
    Table table = with_names(Table::cursor(parts), {"a", "a", "a"});
    table.add_tag({"name", "name", Direction::descending});
    table.go_to(2);
    table.mark_deleted();
    for (const char* tag : {"", "name"}) {
        table.set_order(tag);
        // Steps lead from the deleted row 2 to its live neighbours: 1 to row 3 and -1 to row 1. -5
        // stops at the first row, and 2 runs past the last to 4, one more than the record count.
        for (const auto& [rows, record] : {std::pair(1, 3), {-1, 1}, {-5, 1}, {2, 4}}) {
            table.go_to(2);
            EXPECT_EQ(table.place(), -1);
            table.skip(rows);
            EXPECT_EQ(table.record_number(), record);
        }
        // The last pair left the table past its end, from where one step back gives the last row.
        EXPECT_TRUE(table.skip(-1) && table.record_number() == 3);
    }
}

TEST(Order, AUniqueKeyIsFreeOnceItsRowIsDeleted)
{
    Table table = with_names(Table::cursor(parts), {"a", "a"});
    EXPECT_EQ(error_of([&] { table.add_tag({.name = "name", .unique = true}); }), ErrorNumber::duplicate_key);
    Row second = table.row();
    second.mark_deleted();
    // The refused attempt must leave no tag that would hinder adding it under the same name.
    table.add_tag({.name = "name", .unique = true});
    EXPECT_EQ(error_of([&] { second.recall(); }), ErrorNumber::duplicate_key);
    table.row_at(0).mark_deleted();
    second.recall();
    EXPECT_THAT(ids(table.rows_by("name")), ElementsAre(2));
}

TEST(Order, StaysRightThroughRandomChangesAndRollbacks)
{
    const TempFolder folder;
    Table table = Table::create(folder / "a", parts);
    table.add_tag({"name", "TRIM(name)"});
    table.count();
    // The fixed seed repeats the same changes in each run, so a failure can be reproduced.
    std::mt19937 random(7);
    const auto change_at_random = [&] {
        // At most 900 names serve thousands of rows, so many keys are equal.
        const QString name = QString::number(random() % 900, 7);
        if (random() % 3 > 0 || table.record_count() == 0) {
            // The id equals the record number, which the list of names below uses as its index.
            table.append({{"id", table.record_count() + 1}, {"name", name}});
            return;
        }
        table.go_to(static_cast<int>(1 + random() % table.record_count()));
        if (random() % 2)
            table.set("name", name);
        else
            table.is_deleted() ? table.recall() : table.mark_deleted();
    };
    for (int round = 0; round < 12; ++round) {
        Transaction transaction;
        // Four of the twelve rounds make 4,000 changes that are rolled back when the transaction
        // ends uncommitted; the other eight commit 1,000 each. About two thirds of the changes
        // append, so over 5,000 records remain, enough for place 2500 below.
        for (int n = 0; n < (round % 3 ? 1000 : 4000); ++n)
            change_at_random();
        if (round % 3)
            transaction.commit();
    }

    // The first entry fills index 0, since ids start at 1.
    QStringList names{""};
    for (const Row row : table.records())
        names << row.text("name");
    for (const Direction direction : {Direction::ascending, Direction::descending}) {
        std::vector<int> expected = ids(table.rows_by(""));
        // The comparison is turned round, not the sorted list, so the stable sort keeps equal
        // names in record order in both directions.
        std::ranges::stable_sort(expected, [&](int a, int b) {
            return direction == Direction::ascending ? names[a] < names[b] : names[a] > names[b];
        });
        table.set_order("name", direction);
        EXPECT_EQ(ids(table.rows()), expected);
        EXPECT_EQ(walked(table), expected);
        table.go_to(table.row_at(2500));
        EXPECT_EQ(table.record_number(), expected[2500]);
        EXPECT_EQ(table.place(), 2500);
    }
    const int listed = table.count();
    table.set_order("");
    // The table must count the same rows with the tag's order and without it.
    EXPECT_EQ(table.count(), listed);
}

} // namespace
} // namespace tw::test
