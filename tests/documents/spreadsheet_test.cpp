/*
 * Exports tables and grids to spreadsheet files and reads the rows back as text to compare them.
 * The registered version of the spreadsheet component decides the ending of the file, and
 * workbook_names() has to foretell the name that copy_view_to_excel() then writes, so the two are
 * checked side by side. Grids first become a cursor with their captions as column names, which is
 * exported like any other table.
 */
#include "documents/grid_cursor.h"
#include "documents/spreadsheet_export.h"
#include "platform/base/files.h"
#include "platform/sheet/workbooks.h"
#include "platform/system/components.h"
#include "support/program/program_folder.h"
#include "support/spreadsheets.h"

#include <QClipboard>

namespace tw::test {
namespace {

using testing::ElementsAre;

class Spreadsheets : public ProgramFolder {
protected:
    Spreadsheets()
    {
        // The leading zeros show whether a part number stays text on its way into a cell, and the
        // quantity of 0 is there for blank_for_zero.
        parts.append({{"part", "00123"}, {"qty", 0}});
        parts.append({{"part", "B-2"}, {"qty", 4}});
    }

    Table parts = Table::cursor({column::text("part", 10), column::integer("qty")}, "parts");
};

TEST_F(Spreadsheets, TheComponentsVersionDecidesTheExtension)
{
    // The ".5" belongs to the name and is not taken for an ending, whereas the ".XLS" below is
    // replaced.
    EXPECT_THAT(copy_view_to_excel(parts, "Quotes-1.5"), completes(0, "copy_view_to_excel started."));
    EXPECT_THAT(spreadsheet_rows("Quotes-1.5.xlsx"), ElementsAre("PART|QTY", "00123|0", "B-2|4"));
    EXPECT_TRUE(copy_view_to_excel(parts, "report.XLS", {.blank_for_zero = true}));
    EXPECT_THAT(spreadsheet_rows("report.xlsx"), ElementsAre("PART|QTY", "00123|", "B-2|4"));
    EXPECT_EQ(workbook_names(parts, "Quotes-1.5"), "Quotes-1.5.xlsx");
    EXPECT_EQ(workbook_names(parts, "report.XLS"), "report.xlsx");

    // With this version the ending is xls, even where the caller asks for xlsx.
    register_component(spreadsheet_component, "11.0");
    parts.clear();
    EXPECT_TRUE(copy_view_to_excel(parts, "older"));
    // An empty table still gives a file with its headings.
    EXPECT_THAT(spreadsheet_rows("older.xls"), ElementsAre("PART|QTY"));
    EXPECT_EQ(workbook_names(parts, "older.xlsx"), "older.xls");
}

TEST_F(Spreadsheets, ALongTableGoesIntoNumberedFiles)
{
    register_component(spreadsheet_component, "11.0");
    // Counts up so that from the third row on the quantity equals the row's number.
    while (parts.record_count() < 16'384)
        parts.append({{"part", "C"}, {"qty", parts.record_count() + 1}});
    EXPECT_TRUE(copy_view_to_excel(parts, "long"));
    // A file takes 16,383 rows beside its headings; row 16,384 starts a second file with headings
    // of its own. The name without a number is not used then.
    EXPECT_EQ(spreadsheet_rows("long-1.xls").back(), "C|16383");
    EXPECT_THAT(spreadsheet_rows("long-2.xls"), ElementsAre("PART|QTY", "C|16384"));
    EXPECT_FALSE(Path("long.xls").exists());
    EXPECT_EQ(workbook_names(parts, "long"), "long-1.xls to long-2.xls");
}

TEST_F(Spreadsheets, FailuresAreReportedAndKeepTheEarlierFile)
{
    EXPECT_THAT(copy_view_to_excel(parts, "missing/out"),
        completes(1, "Can't export Excel file 'missing/out.xlsx'. The folder 'missing/' does not exist."));

    unregister_component(spreadsheet_component);
    write_file("out.xls", "earlier");
    EXPECT_THAT(
        copy_view_to_excel(parts, "out").text(), contains("Can't create object 'Excel.Application': "));
    EXPECT_EQ(read_file("out.xls"), "earlier");
    // The fast export works without the component and replaces the earlier file. It goes by the
    // ending it is given and uses xls when there is none.
    EXPECT_TRUE(copy_view_to_excel(parts, "out", {.fast = true}));
    EXPECT_EQ(spreadsheet_rows("out.xls").size(), 3);
    EXPECT_EQ(workbook_names(parts, "out.xlsx", {.fast = true}), "out.xlsx");
}

TEST_F(Spreadsheets, AGridsCursorHasItsCaptionsAndItsOrder)
{
    parts.add_tag({"part", "UPPER(part)"});
    parts.set_order("part", Direction::descending);
    const auto key = view_to_index_expression(parts);
    // The result's value is the key and its text is the direction.
    EXPECT_EQ(*key + ' ' + key.text(), "UPPER(part) DESCENDING");

    // Characters that a column name cannot have become underscores. "Part No." and "Part No#" then
    // clash, so the second gets _2. Mark has no expression and is left out.
    const auto cursor = grid_to_cursor(parts,
        {{"Qty/2", "qty * 0.5"}, {"Mark", ""}, {"Part No.", "part"}, {"Part No#", "LOWER(parts.part)"}});
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(copy_view_to_excel(*cursor, "grid"));
    // The rows keep the descending order of the table, so B-2 comes first with half of its 4.
    EXPECT_THAT(spreadsheet_rows("grid.xlsx"),
        ElementsAre("QTY_2|PART_NO_|PART_NO__2", "2|B-2|b-2", "0|00123|00123"));

    const QString failure = grid_to_cursor(parts, {{"Cost", "cost"}}).text();
    EXPECT_THAT(failure, contains("'SELECT cost AS Cost FROM parts INTO CURSOR "));
    // The failing statement is also put on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), failure);
}

} // namespace
} // namespace tw::test
