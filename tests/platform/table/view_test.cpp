/*
 * Checks views, which hold rows taken from a stored table and its parents, are edited apart from
 * them and are written back by store(). The fixture makes four parts and two makers, and the tests
 * open views by id, joined to the makers, or empty. Several views of one row show when store()
 * merges changes and when it reports a conflict.
 */
#include "platform/table/transaction.h"
#include "platform/table/view.h"
#include "sample.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using Condition = ViewDefinition::Condition;

class View : public testing::Test {
protected:
    View()
    {
        makers.add_tag({.name = "maker_id", .unique = true});
        makers.append({{"maker_id", 10}, {"state", "incomplete"}});
        makers.append({{"maker_id", 20}, {"state", "complete"}});
        table.add_tag({.name = "id", .unique = true});
        // Maker 99 does not exist, so part 3 drops out of joined views; parts 1 and 4 have maker
        // 20, part 2 maker 10.
        for (const int maker : {20, 10, 99, 20})
            table.append(
                {{"id", table.record_count() + 1}, {"name", "bolt"}, {"made_by", maker}, {"notes", "old"}});
    }

    Table by_id(int id) { return open_view({{table, "id"}, {}, {{"id"}}}, {id}); }
    Table joined(const Condition& condition, const Value& value)
    {
        return open_view({{table, "id"}, {{{makers, "maker_id"}, "made_by"}}, {condition}}, {value});
    }

    // The folder is declared first, so it exists before the tables made in it and outlives them.
    TempFolder folder;
    Table makers = Table::create(folder / "makers", {column::integer("maker_id"), column::text("state", 10)});
    Table table = Table::create(folder / "parts", parts + Layout{column::integer("made_by")});
};

TEST_F(View, JoinsParentsAndPicksRowsByKeyOrPattern)
{
    // A pattern has to cover the whole state, trailing blanks aside, so comp finds nothing.
    // complete%te fails because complete uses up the text and leaves no second te.
    const std::pair<const char*, std::vector<int>> patterns[] = {{"%", {1, 2, 4}}, {"complete  ", {1, 4}},
        {"%complete", {1, 2, 4}}, {"i%p%e", {2}}, {"comp", {}}, {"complete%te", {}}};
    for (const auto& [pattern, expected] : patterns)
        EXPECT_EQ(ids(joined({"state", Condition::matches_pattern}, pattern).rows()), expected) << pattern;
    EXPECT_THAT(ids(joined({"maker_id"}, 20).rows()), ElementsAre(1, 4));
    EXPECT_THAT(ids(joined({"name"}, "bolt ").rows()), ElementsAre(1, 2, 4));

    Table view = joined({"id"}, 2);
    view.update({{"state", "sent"}, {"name", "nut"}});
    view.store();
    EXPECT_EQ(makers.row_at(0).text("state"), "sent");
    EXPECT_EQ(table.row_at(1).text("name"), "nut");
}

TEST_F(View, StoresOnlyChangedColumnsAndRefusesOnlyAThirdValue)
{
    Table first = by_id(2), second = by_id(2), third = by_id(2);
    first.update({{"price", 5}, {"notes", "new"}});
    EXPECT_EQ(first.stored("notes"), Value("old"));
    EXPECT_EQ(by_id(2).number("price"), 0);
    first.store();
    EXPECT_EQ(first.stored("price"), Value(5));

    // Removing record 1 moves part 2 into its place, so the later stores must find the row by key.
    table.row_at(0).mark_deleted();
    table.pack();
    // second read price 0 and finds 5, but 5 is what it writes, so there is no conflict.
    second.update({{"price", 5}, {"name", "nut"}});
    second.store();
    EXPECT_EQ(by_id(2).text("notes") + by_id(2).text("name"), "newnut");

    // The price read was 0, the table has 5 and 6 is wanted: a third value. made_by stays 10, so
    // no part of the update is written.
    third.update({{"made_by", 20}, {"price", 6}});
    EXPECT_EQ(error_of([&] { third.store(); }), ErrorNumber::update_conflict);
    EXPECT_EQ(by_id(2).integer("made_by"), 10);
    EXPECT_EQ(third.number("price"), 6);
    third.revert();
    EXPECT_EQ(third.number("price"), 0);
}

TEST_F(View, AddsAndDeletesRowsAndGoesBackWithATransaction)
{
    Table view = open_empty_view({{table, "id"}});
    view.append({{"id", 4}});
    EXPECT_EQ(error_of([&] { view.store(); }), ErrorNumber::duplicate_key);
    view.revert();
    EXPECT_EQ(view.record_count(), 0);

    view.append({{"id", 5}, {"notes", "added"}});
    {
        const Transaction abandoned;
        view.store();
        EXPECT_EQ(table.count(), 5);
    }
    EXPECT_EQ(table.count(), 4);
    // Undoing the transaction also made the row count as unsaved again, so a second store adds it.
    view.store();
    EXPECT_EQ(by_id(5).text("notes"), "added");

    Table stale = by_id(5);
    view.mark_deleted();
    view.store();
    EXPECT_TRUE(by_id(5).is_empty());
    stale.set("name", "late");
    EXPECT_EQ(error_of([&] { stale.store(); }), ErrorNumber::update_conflict);
}

} // namespace
} // namespace tw::test
