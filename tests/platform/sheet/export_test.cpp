/*
 * Exports one small table in spreadsheet, text and table formats and reads the files back as
 * cells, as raw bytes or through Python's dbfread. The fixture's rows carry values that are easily
 * damaged: text that looks like a formula or a number, a quote, an accented letter, a missing
 * date, and a row marked as deleted. Its exported method writes the items under the extension of
 * the format and returns the path for the reader. Other tests use generated tables to reach size
 * limits, or a file system that refuses renames to make exports fail.
 */
#include "platform/base/files.h"
#include "platform/sheet/table_export.h"
#include "platform/sheet/workbooks.h"
#include "support/spreadsheets.h"

namespace tw::test {
namespace {

using enum ExportFormat;
using testing::ElementsAre;

class Export : public testing::Test {
protected:
    Export()
    {
        items.append({{"part", "=1+1"}, {"qty", -3}, {"price", 0}, {"note", "second"}});
        items.append({{"part", "00123"}, {"qty", 70000}, {"price", 12.5_dec}, {"due", QDate(2026, 3, 10)},
            {"chosen", true}});
        items.append({{"part", "5\" café"}, {"due", QDate(1900, 1, 1)}});
        items.append({{"part", "gone"}}).mark_deleted();
        // By part the order is 00123, 5" café, =1+1, which is not that of the appends, so the
        // expected rows also prove that an export follows the order set here.
        items.add_tag({"part"});
        items.set_order("part");
    }

    Path exported(ExportFormat format) const
    {
        const Path file = folder / ("items." + extension_of(format));
        export_table(items, file, format);
        return file;
    }

    static Table numbers(int rows, int text_width)
    {
        Table table = Table::cursor(
            {column::integer("n"), column::text("a", text_width), column::text("b", text_width)});
        const QString filler(text_width, 'x');
        for (int n = 1; n <= rows; ++n)
            table.append({{"n", n}, {"a", filler}, {"b", filler}});
        return table;
    }

    TempFolder folder;
    Table items = Table::cursor(
        {column::text("part", 8), column::integer("qty"), column::number("price", 7, 2).or_null(),
            column::date("due"), column::flag("chosen"), column::memo("note")});
};

TEST_F(Export, ExcelFilesHoldTypedCellsAndTextStaysText)
{
    // 70000 does not fit 16 bits, and =1+1 must come back as text, not as 2. The date 1900-01-01
    // comes back as an empty cell here, whereas the text formats below write it out.
    const auto rows = ElementsAre("PART|QTY|PRICE|DUE|CHOSEN|NOTE", "00123|70000|12.5|03/10/26|TRUE|",
        "5\" café|0|0||FALSE|", "=1+1|−3|0||FALSE|second");
    EXPECT_THAT(spreadsheet_rows(exported(xls)), rows);
    EXPECT_THAT(spreadsheet_rows(exported(xl5)), rows);
    write_xlsx(Worksheet(items), folder / "items.xlsx");
    EXPECT_THAT(spreadsheet_rows(folder / "items.xlsx"), rows);
}

TEST_F(Export, LotusFilesNameTheirRelease)
{
    // Keeps the row with the accented letter out of the Lotus files. The dereference relies on
    // find having a match.
    items.find([](const Fields& row) { return row.text("part").startsWith('5'); })->mark_deleted();
    // Of the six opening bytes the fifth tells the formats apart: 04, 05 and 06, with wk1 and wr1
    // sharing the last.
    for (const auto& [format, opening] : {std::pair{wks, "000002000404"}, {wrk, "000002000504"},
             {wk1, "000002000604"}, {wr1, "000002000604"}}) {
        const Path file = exported(format);
        EXPECT_EQ(read_file(file).left(6).toHex(), opening);
        EXPECT_THAT(spreadsheet_rows(file),
            ElementsAre(
                "PART|QTY|PRICE|DUE|CHOSEN|NOTE", "00123|70000|12.5|10-Mar-26|1|", "=1+1|−3|0||0|second"))
            << opening;
    }
}

TEST_F(Export, TextFormats)
{
    // Quotes inside a text are doubled, é is the single byte E9, and the memo column is left out.
    EXPECT_EQ(read_file(exported(delimited)),
        "\"00123\",70000,12.50,03/10/2026,T\r\n\"5\"\" caf\xE9\",0,0.00,01/01/1900,F\r\n\"=1+1\",-3,0.00,,F\r\n");
    EXPECT_THAT(read_file(exported(with_blank)), contains("\"00123\" 70000 12.50 03/10/2026 T\r\n"));
    EXPECT_THAT(read_file(exported(with_tab)), contains("\"00123\"\t70000\t12.50\t03/10/2026\tT\r\n"));
    // Fields run together at fixed widths, 8 + 11 + 7 + 8 + 1 = 35 bytes a row. A missing date is
    // eight blanks, so the flag keeps its place.
    EXPECT_EQ(read_file(exported(sdf)),
        "00123         70000  12.5020260310T\r\n"
        "5\" caf\xE9           0   0.0019000101F\r\n"
        "=1+1             -3   0.00        F\r\n");
}

TEST_F(Export, TablesOfBothVersions)
{
    const QString dump =
        "import dbfread, sys\n"
        "t = dbfread.DBF(sys.argv[1])\n"
        "print(hex(t.header.dbversion), *[(r['PART'], r['QTY'], r['NOTE'] or '') for r in t], end='')";
    const QString rows = " ('00123', 70000, '') ('5\" café', 0, '') ('=1+1', -3, 'second')";
    EXPECT_EQ(python(dump, {exported(dbf).resolved()}), "0x30" + rows);
    EXPECT_EQ(python(dump, {exported(fox2x).resolved()}), "0xf5" + rows);
    // These are the table and its memo file: fox2x wrote over the two names that dbf had used.
    EXPECT_EQ(list_folder(folder.path()).size(), 2);
}

TEST_F(Export, AWorkbookOfMoreSectorsThanItsHeaderLists)
{
    // The header of a compound file lists 109 allocation sectors. With 512-byte sectors each
    // covers 128 others, about 7.14 million bytes in total. The texts alone take 14,000 x 500 = 7
    // million, and the cell records around them carry the file past that limit.
    export_table(numbers(14'000, 250), folder / "large.xls", xl5);
    const QStringList rows = spreadsheet_rows(folder / "large.xls");
    ASSERT_EQ(rows.size(), 14'001);
    EXPECT_EQ(rows.back(), "14000" + ('|' + QString(250, 'x')).repeated(2));
}

TEST_F(Export, TooManyRowsFailInsteadOfBeingLost)
{
    // The heading takes one row, so 2,047 records fill 2,048 rows and one more record overflows.
    // The failing export aims at the same path, where the full file must survive.
    export_table(numbers(2047, 1), folder / "full.wks", wks);
    EXPECT_EQ(
        error_of([&] { export_table(numbers(2048, 1), folder / "full.wks", wks); }), ErrorNumber::overflow);
    EXPECT_EQ(spreadsheet_rows(folder / "full.wks").size(), 2048);
}

TEST_F(Export, AFailureLeavesTheEarlierFileAndNothingElse)
{
    // An export writes under another name and then renames the result over its target, so refusing
    // renames stops it at that step.
    struct NoRenames : FileSystem {
        void rename(const Path&, const Path&) override { throw Error(ErrorNumber::file_failure, "Refused."); }
    } disk;
    const Substitute<FileSystem> in_place(disk);
    const Path file = folder / "items.out";
    write_file(file, "earlier");

    for (const auto& entry : export_formats())
        EXPECT_EQ(error_of([&] { export_table(items, file, entry.first); }), ErrorNumber::file_failure);
    EXPECT_EQ(error_of([&] { write_xlsx(Worksheet(items), file); }), ErrorNumber::file_failure);
    EXPECT_EQ(read_file(file), "earlier");
    // Just items.out is left, so a failed export must also remove what it had written.
    EXPECT_EQ(list_folder(folder.path()).size(), 1);
}

} // namespace
} // namespace tw::test
