#include "core/file_names.h"
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "platform/sheet/table_export.h"
#include "support/program/program_screens.h"
#include "support/program/sample_notices.h"
#include "support/program/sandbox.h"
#include "support/spreadsheets.h"
#include "support/test_printers.h"
#include "viewer/screens/viewer_screen.h"
#include "viewer/solicitation_reports.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

class Viewer : public ProgramScreens {
protected:
    void view(const std::function<void()>& steps)
    {
        user.expect_screen("Tarnwick solicitation no " + pub.pub_ref_tab.text("ref_no"), [&] {
            steps();
            user.click_close_box();
        });
        EXPECT_THAT(
            ref_no_to_sol_form(pub.pub_ref_tab.text("ref_no")), completes(0, "ref_no_to_sol_form started."));
    }

    void add_three_items()
    {
        add_notice({.items = {{{"desc", "PIN"}, {"est_value", 5}, {"vpn", "ab-1"}},
                        {{"desc", "=BOLT"}, {"est_value", 9}, {"match_type", 1}},
                        {{"desc", "NUT"}, {"est_value", 7}, {"nsn", "5310-01-234-5678"}}},
            .part_numbers = {{{"trn_id_a15", 1}, {"part_no", "AB-1"}},
                {{"trn_id_a15", 3}, {"part_no", "AB-2"}}, {{"trn_id_a15", 3}, {"part_no", "AB-3"}}}});
    }
};

TEST_F(Viewer, ShowsEveryPageOfASampleNotice)
{
    import_sample_notice(40);
    TestPrinters printers;
    view([&] {
        EXPECT_EQ(user.status(), "40 solicitation items. Double click on a column header to sort.");
        EXPECT_EQ(user.screen().size().height(), ui::desk().inner_size().height());
        user.click_cell(2, "S");
        user.look("viewer-summary");
        user.click("solicitation details");
        EXPECT_EQ(user.text("item no"), "3");
        for (const char* page : {"packaging", "destinations", "part numbers", "procurement history"}) {
            user.click(page);
            EXPECT_EQ(user.focused(), "item no");
            user.look(fmt("viewer-%1", page));
        }
        user.click("solicitation text");
        EXPECT_EQ(user.status(), "Solicitation text available.");
        user.look("viewer-text");
        user.click("Print");
        user.look("viewer-print");
        user.choose("type of report", "RFQ form");
        user.choose("Report Printer", "Office Laser");
        user.click("4) print");
        EXPECT_THAT(printers.last_text(), contains("Item 3: "));
        EXPECT_EQ(printers.jobs.back().printer, "Office Laser");
        user.click("Utilities");
        user.look("viewer-export");
    });
    view([&] {
        user.click("Print");
        EXPECT_EQ(user.text("type of report"), "RFQ form");
        EXPECT_EQ(user.text("Report Printer"), "Office Laser");
    });
}

TEST_F(Viewer, ChoosesTheStoredPrinterOnlyByItsWholeNameAndCanDoWithoutTheInternetPage)
{
    add_three_items();
    TestPrinters printers;
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"office laser", "Office Laser"}, {"Office", "<Windows default printer>"},
        {"", "<Windows default printer>"}, {"Gone Printer", "<Windows default printer>"}};
    for (const auto& each : cases) {
        putkey("hardcopy_printer", each.stored);
        view([&] {
            user.click("Print");
            EXPECT_EQ(user.text("Report Printer"), each.shown) << each.stored;
        });
    }
    EXPECT_EQ(getkey("hardcopy_printer"), "Gone Printer");

    putkey("sol:browser_page_enabled", "no");
    view([&] {
        EXPECT_FALSE(user.sees("Internet"));
        EXPECT_TRUE(user.sees("Quote"));
        user.click("Print");
        user.click("all items");
        user.click("4) print");
        EXPECT_EQ(user.status(), "Your report has been printed.");
    });
    EXPECT_EQ(getkey("hardcopy_printer"), "<Windows default printer>");
}

TEST_F(Viewer, SelectsHidesSortsAndStepsAndRemembersIt)
{
    add_three_items();
    view([&] {
        user.click("Hide");
        user.click("do it");
        EXPECT_EQ(user.status(), "Check at least 1 item or purge the file.");
        EXPECT_EQ(user.status_colour(), Qt::cyan);
        user.click("set hard hit items selected");
        user.click("do it");
        user.click("reverse selected items");
        user.click("do it");
        EXPECT_EQ(user.status(), "3 items were changed.");

        user.double_click_header("est value");
        EXPECT_THAT(user.column("description"), ElementsAre("=BOLT", "NUT", "PIN"));
        user.click("solicitation details");
        EXPECT_EQ(user.status(), "No procurement history for this item.");
        user.click("part numbers");
        user.click("next");
        EXPECT_THAT(user.column("part number"), ElementsAre("AB-2", "AB-3"));
        user.click("not selected");
        user.click("next");
        EXPECT_EQ(user.status(), "No more 'un-selected' items.");

        user.click("solicitation summary");
        user.click("Hide");
        user.click("do it");
    });
    ASSERT_TRUE(restart());
    view([&] {
        EXPECT_THAT(user.column("description"), ElementsAre("PIN", "NUT"));
        EXPECT_THAT(user.status(), contains("3 solicitation items."));
        user.click("Show");
        user.click("do it");
        EXPECT_THAT(user.column("S"), ElementsAre("[x]", "[ ]", "[x]"));
    });
}

TEST_F(Viewer, ExportsInEveryFormatAndNeverLosesAnEarlierFile)
{
    add_three_items();
    Sandbox sandbox({"ftp"});
    sandbox.store_settings();
    view([&] {
        user.click("Utilities");
        // The status names the file written, whose extension follows the format or the spreadsheet program.
        for (const auto& [format, name] : export_formats()) {
            const bool is_workbook = name.startsWith("XL");
            for (const QString& typed : QStringList{"../" + name, "mine.dbf", "mine"}) {
                user.choose("format", name);
                user.type("filename", typed);
                user.click("4) export solicitations");
                const Path given = adj_filename(typed);
                const QString written = is_workbook ? given.stem() + ".xlsx"
                    : given.extension().isEmpty()   ? given.name() + '.' + extension_of(format)
                                                    : given.name();
                EXPECT_EQ(user.status(), "Solicitations on your desktop as " + written);
                EXPECT_TRUE((pub.pub_desktop / written).is_file()) << written.toStdString();
            }
        }
        user.choose("format", "XLS");
        user.type("filename", "");
        user.click("4) export solicitations");
        EXPECT_THAT(spreadsheet_rows(pub.pub_desktop / "101-1.xlsx").value(2), contains("|=BOLT|"));

        const QByteArray earlier = read_file(pub.pub_desktop / "101-1.xlsx");
        user.click("all selected items");
        user.click("4) Export Solicitations");
        EXPECT_EQ(user.status(), "No solicitation was selected to export.");
        EXPECT_THAT(reading_faults(user.screen()), testing::IsEmpty());
        EXPECT_EQ(read_file(pub.pub_desktop / "101-1.xlsx"), earlier);

        file_system().make_folder(pub.pub_desktop / "101-1.txt");
        user.click("all items");
        user.choose("format", "SDF");
        user.click("4) Export Solicitations");
        EXPECT_EQ(user.status(),
            fmt("Unable to export 101-1. Cannot replace '%1': Is a directory.",
                pub.pub_desktop / "101-1.txt"));

        user.click("Zestor Feedback");
        user.click("4) Upload Selections");
        EXPECT_THAT(user.status(), contains(".twz has been FTPed to Tarnwick Corp Server."));
    });
    write_file(folder / "received.dbf", sandbox.received("ftp").first());
    EXPECT_EQ(
        python("import dbfread\nprint([(r['ITM_NO_A12'], r['VPN_A12']) for r in dbfread.DBF(sys.argv[1])])",
            {(folder / "received.dbf").text()}),
        "[(1, 'ab-1'), (2, ''), (3, '')]\n");
}

TEST_F(Viewer, ANoticeThatCannotBeReadIsRefusedAndLeftClosed)
{
    add_three_items();
    const NoticeFiles files(pub.pub_ref_tab);
    const size_t open_before = open_tables().size();
    EXPECT_THAT(ref_no_to_sol_form("101-2"), completes(1, "Notice 101-2, 101-1 not found. (2103)"));
    write_file(files.destinations, "no table");
    EXPECT_THAT(
        ref_no_to_sol_form("101-1"), completes(1, "Unable to open sol file " + files.destinations.text()));
    pub.pub_ref_tab.set("phs_file", "../dec_tab");
    EXPECT_THAT(ref_no_to_sol_form("101-1").text(), contains("Unable to open sol file "));
    EXPECT_EQ(open_tables().size(), open_before);
}

TEST_F(Viewer, AnOlderNoticeLacksColumnsAndTablesAndIsShownAndPrintedAllTheSame)
{
    add_three_items();
    const NoticeFiles files(pub.pub_ref_tab);
    for (const char* column : {"picode_a12", "techch_a12", "amcode_a12", "match_type"})
        Table::open(files.items, Access::exclusive).drop_column(column);
    Table::open(files.part_numbers, Access::exclusive).drop_column("rncc_a15");
    erase_table(files.documents);
    erase_table(files.product_ranges);
    TestPrinters printers;
    view([&] {
        EXPECT_THAT(user.column("AMC"), ElementsAre("", "", ""));
        user.click("do it");
        EXPECT_EQ(user.status(), "No item was changed.");
        user.click("Print");
        user.click("all items");
        for (const QString& type : report_types()) {
            user.choose("type of report", type);
            user.click("4) print");
            EXPECT_EQ(user.status(), "Your report has been printed.") << type.toStdString();
        }
    });
    EXPECT_TRUE(files.product_ranges.is_file());
}

TEST_F(Viewer, ANoticeWithoutItemsHasNothingToSelectQuotePrintOrExport)
{
    add_notice({});
    view([&] {
        user.click("solicitation details");
        EXPECT_FALSE(user.is_enabled("next"));
        user.click("select?");
        user.click("solicitation text");
        user.click("print text");
        EXPECT_EQ(user.status(), "No item was chosen to print. Please review step 1");
        user.click("Quote");
        user.click("Utilities");
        user.click("4) export solicitations");
        EXPECT_EQ(user.status(), "No solicitation was selected to export.");
    });
}

TEST_F(Viewer, TheQueryFindsEachItemOnceAndOpensIt)
{
    write_file(NoticeFiles(add_notice({.reference = "99-1"})).items, "no table");
    add_notice({.reference = "102-a-long-reference",
        .items = {{{"trn_id_a12", 50}, {"desc", "CLIP"}, {"vpn", " Ab9"}}}});
    add_three_items();
    user.choose_menu("Solicitation Query");
    user.click("Query");
    EXPECT_EQ(user.status(), "Please enter the part number you want to query.");
    user.type("Key", "ab\n");
    EXPECT_EQ(user.status(), "3 solicitations found for AB");
    user.double_click_header("description");
    EXPECT_THAT(user.column("description"), ElementsAre("CLIP", "NUT", "PIN"));
    user.look("query");

    user.click("Open solicitation");
    user.expect_screen("102-a-long-reference", [&] { user.click_close_box(); });
    user.click("Do It");

    user.click("NSN");
    user.type("Key", "5310012345678\n");
    user.expect_screen("101-1", [&] {
        EXPECT_EQ(user.current_row("item"), 2);
        user.click_close_box();
    });
    user.click("Do It");
    ASSERT_TRUE(purge_sol_notice(pub.pub_ref_tab));
    user.click("Do It");
    EXPECT_EQ(user.status(), "Unable to find solicitation file 101-1");
}

} // namespace
} // namespace tw::test
