/*
 * Drives a grid on an open screen with clicks and keys, and compares what it shows with the table
 * behind it. Grid and test share one table cursor: a click moves the table's current row, and a
 * move made on the table shows in the grid. Two tests start from the rows of parts(), and the
 * third counts how often rows are read. The checks of the grid run in the callback of user.visit,
 * while the screen is open.
 */
#include "platform/base/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "support/testing.h"
#include "support/user.h"

namespace tw::test {
namespace {

using namespace ui;
using testing::ElementsAre;

struct GridScreen : Screen {
    GridScreen(Grid list, const Table& table) : Screen({"List", {600, 400}})
    {
        // The button gives the focus somewhere to go when Tab leaves the grid's last column.
        place(Stack{list, button("Elsewhere", {})});
        list.show(table);
    }
};

Table parts()
{
    Table table =
        Table::cursor({column::text("name", 6), column::number("price", 7, 2), column::flag("select")});
    for (const char* name : {"bolt", "nut", "pin"})
        table.append({{"name", name}});
    table.add_tag({"name"});
    table.go_top();
    return table;
}

TEST(Grid, AndItsTableAlwaysAgreeOnTheCurrentRow)
{
    User user;
    Table table = parts();
    QStringList moves;
    const auto note = [&](const GridMove& move) {
        moves << fmt("%1 %2>%3", table.text("name"), move.from_column, move.to_column);
    };
    GridScreen screen(
        grid("Parts", {{"Name", "name", 80}, {"Price", "price", 80}}).before_move(note).after_move(note),
        table);
    user.visit(screen, [&] {
        user.click_cell(1, "Price");
        // The first note is taken with bolt still current and the second with nut, so each hook
        // sees its own side of the move. Columns count from 1 here, rows from 0.
        EXPECT_THAT(moves, ElementsAre("bolt 1>2", "nut 1>2"));

        table.go_top();
        table.mark_deleted();
        table.set_order("name", Direction::descending);
        table.go_bottom();
        // Bolt is marked deleted and drops out, so descending order leaves pin and nut, with the
        // bottom row at index 1.
        EXPECT_THAT(user.column("Name"), ElementsAre("pin", "nut"));
        EXPECT_EQ(user.current_row("Name"), 1);

        table.go_past_end();
        EXPECT_EQ(user.current_row("Name"), -1);
        user.click_cell(1, "Price");
        EXPECT_EQ(table.text("name"), "nut");
        user.press(Qt::Key_Tab);
        EXPECT_EQ(user.focused(), "Elsewhere");

        table.close();
        EXPECT_TRUE(user.column("Name").isEmpty());
    });
}

TEST(Grid, StoresWhatIsTypedInItsOwnRowHoweverTheCellIsLeft)
{
    User user;
    Table table = parts();
    table.set_order("name");
    const auto is_not_pin = [](const Fields& row) { return row.text("name") != "pin"; };
    GridScreen screen(
        grid("Parts",
            {GridColumn("Name", "name", 80).editable(), GridColumn("Price", "price", 80).editable(is_not_pin),
                GridColumn("S", "select", 20).editable()}),
        table);
    user.visit(screen, [&] {
        // Price is 7 wide with 2 decimals, so 1234.78 is stored: four digits, the point and two
        // decimals, cut and not rounded.
        user.type_in_cell(1, "Price", "123456.789");
        // This ticks the box of nut, so the full Price cell has already passed the focus on to S.
        user.press(Qt::Key_Space);
        // The condition is_not_pin refuses this row, so its price stays 0.00.
        user.type_in_cell(2, "Price", "5");
        user.click_cell(2, "S");
        user.click_cell(2, "S");

        // The new name sorts last, and the move goes on from there.
        user.click_cell(0, "Name");
        user.type("zinc bolt");
        user.press(Qt::Key_Up);
        EXPECT_EQ(table.text("name"), "pin");
        EXPECT_THAT(user.column("Name"), ElementsAre("nut", "pin", "zinc b"));
        EXPECT_THAT(user.column("Price"), ElementsAre("1234.78", "0.00", "0.00"));
        EXPECT_THAT(user.column("S"), ElementsAre("[x]", "[ ]", "[ ]"));

        user.type("lost");
        user.press(Qt::Key_Escape);
        EXPECT_EQ(table.text("name"), "pin");
        user.type("last");
        // Closing the screen must store the pending text too, which the check after the visit
        // confirms.
        user.click_close_box();
    });
    EXPECT_EQ(table.text("name"), "last");
}

TEST(Grid, ScrollingAMillionRowsReadsNoMoreThanScrollingAHundred)
{
    User user;
    const auto reads_of = [&](int count) {
        Table table = Table::cursor({column::integer("number")});
        while (table.record_count() < count)
            table.append();
        table.go_top();
        int reads = 0;
        const auto counted = [&](const Fields&) { return Value(++reads % 2); };
        GridScreen screen(grid("Many", {GridColumn("Read", "read", 80).computed(counted)}), table);
        user.visit(screen, [&] {
            user.press(Qt::Key_PageDown);
            user.press(Qt::Key_End, Qt::ControlModifier);
            user.press(Qt::Key_PageUp);
            // Proves that the keys really reached the end; a grid that never scrolled would also
            // read few rows.
            EXPECT_GT(table.record_number(), count - 30);
        });
        return reads;
    };
    const int for_a_hundred = reads_of(100);
    EXPECT_LE(reads_of(1'000'000), for_a_hundred);
}

} // namespace
} // namespace tw::test
