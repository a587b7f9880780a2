/*
 * Drives the quotation screens as a user would, from the notice's page through files, printing,
 * upload and history to the purge. The fixture stores one notice with two items and replaces the
 * wizard by a function that applies a set of edits and saves. Tests change those edits between
 * clicks to decide what the next quote will hold. Screens are then checked by their texts and
 * status, and the tables, exports, printed pages and sandbox servers by what reached them.
 */
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "quotes/quote_entry.h"
#include "quotes/quote_extension.h"
#include "quotes/quote_lists.h"
#include "quotes/quote_store.h"
#include "quotes/table_text.h"
#include "support/program/program_screens.h"
#include "support/program/sample_notices.h"
#include "support/program/sandbox.h"
#include "support/spreadsheets.h"
#include "support/test_printers.h"
#include "viewer/screens/viewer_screen.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

/// With a wizard that makes `edits` and saves.
class QuoteScreens : public ProgramScreens {
protected:
    QuoteScreens()
    {
        // The exports are looked for on the desktop, which must hold no other test's.
        pub.pub_desktop = desktop.path();
        // Some edits name columns that are stored only inside the packed note, so the row is
        // unpacked before the edits and packed after them. The edits are read at each call, which
        // lets a test change them between two quotes.
        twx_client_quot = [this](QuoteWork& work) {
            get_bcy(work.qb2_tab);
            work.qb2_tab.update(edits);
            put_bcy(work.qb2_tab);
            return succeed("");
        };
        add_notice({.reference = "101-a-long-reference",
            .items = {{{"desc", "GASKET"}, {"nsn", "5330-01-900-0001"}, {"qty", 40}, {"unit", "EA"},
                          {"part_no", "G-77"}, {"vpn", "G77"}, {"agency", "DSCR"},
                          {"solicit_id", "SPE4A6-26-T-0001"}, {"buyer_name", "Pat Lane"},
                          {"close_date", QDate(2026, 3, 30)}},
                {{"desc", "VALVE"}, {"nsn", "4820-01-100-0002"}, {"qty", 3}, {"unit", "EA"}}}});
    }

    // Quotes the given item, counted from 1 while the rows of the grid count from 0, and then runs
    // the steps on the page that is still open.
    void on_quote_page(
        int item, const std::function<void()>& steps = [] {})
    {
        // The steps are registered before the call below opens the screen, since they have to run
        // while it is open.
        user.expect_screen("Tarnwick solicitation no", [&] {
            user.click_cell(item - 1, "item");
            user.click("Quote");
            steps();
            user.click_close_box();
        });
        EXPECT_TRUE(ref_no_to_sol_form(pub.pub_ref_tab.text("ref_no")));
    }

    TempFolder desktop;
    // Values for the next quote. The default line is updated as well, so the second item starts
    // with the same quoter.
    Values edits{{"scage_qtb", "1ABC2"}, {"sname_qtb", "Harbor Fastener Supply"},
        {"saddr1_qtb", "18 Wharf Road"}, {"scitys_qtb", "Salem, MA"}, {"sattn_qtb", "Dana Reyes"},
        {"up1_qtb", 12.125_dec}, {"aro1_qtb", 30}, {"defalt_qb2", "yes"}};
};

TEST_F(QuoteScreens, TheViewersPageStartsAQuoteAndSendsItsFile)
{
    Sandbox sandbox({"ftp"});
    sandbox.store_settings();
    putkey("lgnnam_x01", "demo");
    putkey("lgpass_x01", "secret");
    // The third quantity gets no price and the delivery is marked as required, which must win over
    // the 30 days from the fixture.
    edits.set({{"qty3_qtb", 500}, {"dly_ar_qtb", true}});
    on_quote_page(1, [&] {
        EXPECT_EQ(user.text("quote status"), "Bid without exception");
        // The item's 40 pieces at 12.125 make 485.00.
        EXPECT_EQ(user.text("extension 1"), "485.00");
        EXPECT_EQ(user.text("delivery 1"), "as/req");
        EXPECT_EQ(user.text("quantity 3"), "");
        user.click("Export Quote File");
        EXPECT_NE(user.text("Upload file exported"), "") << user.status().toStdString();
        user.look("viewer-quote");
    });
    EXPECT_EQ(sandbox.received("ftp").size(), 1);
}

TEST_F(QuoteScreens, BothUploadsSayWhereThePackageIsGoingWhileTheServerTakesItsTime)
{
    Sandbox sandbox({"ftp"});
    sandbox.store_settings();
    putkey("lgnnam_x01", "demo");
    putkey("lgpass_x01", "secret");
    // Holds for the rest of the test, so that both uploads give up on the stalled server soon.
    const ShortSilenceLimit limit;
    sandbox.set_fault("ftp", Fault::stall);
    const QString sending =
        fmt("Sending a1-1ABC2.twz to the upload host %1.", sandbox.setting("tarnwick_ftp_url"));
    on_quote_page(1, [&] {
        // The message is replaced by the failure once the wait is over, so it has to be collected
        // during the click.
        EXPECT_THAT(user.statuses_while_waiting([&] { user.click("Export Quote File"); }),
            testing::Contains(sending));
        EXPECT_THAT(user.status(), contains("Unable to FTP a1-1ABC2.twz"));
    });
    // The failed upload leaves the file unsent, so the second screen can try the same package,
    // named after file 1 and the cage code.
    in_screen("Quote Files", [&] {
        user.click("Upload Quote file");
        EXPECT_THAT(
            user.statuses_while_waiting([&] { user.click("Upload Quotes"); }), testing::Contains(sending));
        EXPECT_THAT(user.status(), contains("Unable to FTP a1-1ABC2.twz"));
    });
}

TEST_F(QuoteScreens, WithoutAnItemNoQuoteIsStarted)
{
    // A stored quote comes first, so that the notice without items cannot show the state of
    // another notice's quote.
    on_quote_page(1);
    add_notice({.reference = "102-1"});
    user.expect_screen("102-1", [&] {
        user.click("Quote");
        EXPECT_EQ(user.text("quote status"), "Not quoted");
        EXPECT_FALSE(user.is_enabled("Update Quote"));
        user.click_close_box();
    });
    EXPECT_TRUE(ref_no_to_sol_form("102-1"));
}

TEST_F(QuoteScreens, AFileIsUpdatedCompletedPrintedExportedRequotedAndPurged)
{
    // The expected message has to be announced before the menu is chosen, because the screen finds
    // no quotes at that point.
    dialogs.expect("Quote database is empty.");
    user.choose_menu("Quote Files");
    on_quote_page(1);
    on_quote_page(2);

    TestPrinters printers;
    in_screen("Quote Files", [&] {
        // A file can be printed only once it is complete, which happens further down.
        EXPECT_FALSE(user.is_enabled("Print/Fax"));
        user.click_cell(0, "NSN");
        // This replaces all edits of the fixture. The quoter's data now has to come from the
        // stored line.
        edits = {{"up1_qtb", 11.5_dec}, {"bidtyp_qtb", 3}, {"qty2_qtb", 100}, {"up2_qtb", 10.875_dec},
            {"aro2_qtb", 45}, {"dferfl_bcy", "Y"}, {"gennte_bcy", "Stock is on hand."}};
        user.click("Update Quote");
        EXPECT_THAT(user.column("Unit Price"), ElementsAre("11.5000", "12.1250"));
        user.look("quote-file-lines");
        user.click("Export");
        const Path exported = list_folder(pub.pub_desktop).at(0).path;
        EXPECT_EQ(user.status(), fmt("2 solicitations exported to %1 on your desktop.", exported.name()));
        // Row 0 holds the headings, so row 1 is the first quote with its 40 pieces and the updated
        // price.
        EXPECT_THAT(spreadsheet_rows(exported).value(1), contains("|40|11.5"));

        user.click("Set quote file complete");
        user.click("Upload Quote file");
        user.look("quote-file-upload");
        user.click("Print/Fax");
        EXPECT_EQ(user.text("Unit Price"), "11.50");
        user.look("quote-file-print");
        user.click("4) print");
        // 40 pieces at 11.50 make 460.00, so the print uses the updated price and the first
        // quantity.
        EXPECT_THAT(printers.last_text(), contains("$460.00"));
        EXPECT_THAT(printers.last_text(), contains("Duty-free entry is requested."));
        printers.look("report quotation");
        // Refusing the printer's prompt must end the next print as cancelled, not as printed.
        printers.accepts_prompt = false;
        user.click("printer set-up");
        user.click("4) print");
        EXPECT_EQ(user.status(), "Request cancelled.");

        user.click("Quote lines");
        edits = {{"up1_qtb", 9}};
        user.click("Update Quote");
        // The file is complete, so the price 9 went to a new file and the line shown here keeps
        // its own.
        EXPECT_EQ(user.column("Unit Price").front(), "11.5000");
    });

    user.choose_menu("Quotation History");
    // Two lines of the first file and the repeated one in the second make 3; the default line is
    // not counted.
    EXPECT_EQ(user.status(), "3 quotes found. Double-click a column header to sort.");
    EXPECT_THAT(user.column("Description"), ElementsAre("VALVE", "GASKET", "GASKET"));
    user.look("quote-history");
    user.click_close_box();

    // Purging the notice leaves its quotes in place. They can still be looked at and purged, but
    // not updated, because an update needs the notice.
    ASSERT_TRUE(purge_sol_notice(pub.pub_ref_tab));
    // Without the question each click on the purge button acts at once. The first click removes
    // one file and the second the other.
    putkey("confirm notice purge", "No");
    in_screen("Quote Files", [&] {
        EXPECT_THAT(user.column("Quote ref no"), ElementsAre("1ABC2-2", "1ABC2-1"));
        user.look("quote-files");
        user.expect_screen("File Details", [&] {
            user.click("Update Quote");
            EXPECT_THAT(user.status(), contains("has been purged from the database. Re-import"));
            user.click_close_box();
        });
        user.double_click_cell(0, "Quote ref no");
        user.click("Purge Quote");
        user.click("Purge Quote");
        EXPECT_EQ(user.status(), "1ABC2-1 has been purged.");
        EXPECT_FALSE(user.is_enabled("View Quote"));
    });
    // The one record left is the default line, which belongs to no file and outlives both purges.
    EXPECT_EQ(pub.pub_qtb_tab.record_count(), 1);
}

TEST_F(QuoteScreens, SpecialPricesArePrinted)
{
    using namespace column;
    Table lines = Table::cursor({text("lin_no_bd9", 6), text("altrid_bd9", 13), text("fawacd_bd9", 1),
        integer("qtdqty_bd9"), integer("qtdaro_bd9"), text("qtd_um_bd9", 2), number("qtd_up_bd9", 15, 5)});
    const Values each{{"qtdaro_bd9", 60}, {"qtd_um_bd9", "EA"}};
    // The shared values are copied for each line, so that one line's settings do not carry over
    // into the next.
    lines.append(Values(each).set({{"lin_no_bd9", "All"}, {"qtdqty_bd9", 40}, {"qtd_up_bd9", 12.12345_dec}}));
    lines.append(Values(each).set(
        {{"lin_no_bd9", "9906"}, {"altrid_bd9", "S00000052"}, {"qtdqty_bd9", 1}, {"qtd_up_bd9", 1500}}));
    // This line has no quantity and no price, only the mark that is printed as a requested waiver.
    lines.append({{"lin_no_bd9", "9907"}, {"altrid_bd9", "S00000053"}, {"fawacd_bd9", "Y"}});
    Table breaks = Table::cursor(
        {integer("pbk_no_bda"), integer("qtyqlo_bda"), integer("qtyqhi_bda"), number("pbk_up_bda", 15, 5)});
    breaks.append({{"pbk_no_bda", 1}, {"qtyqlo_bda", 41}, {"qtyqhi_bda", 1000}, {"pbk_up_bda", 10.5_dec}});
    edits.set({{"bd9tab_bcy", xml_table_to_string(lines, "bd9_tab")},
        {"bdatab_bcy", xml_table_to_string(breaks, "bda_tab")}, {"valday_qtb", 90}});
    on_quote_page(1);
    // A text with the wrong columns must not cost the other quote its prices.
    edits.set({{"bd9tab_bcy", xml_table_to_string(breaks, "bd9_tab")}, {"qty3_qtb", 1}, {"up3_qtb", 700}});
    on_quote_page(2);
    closeqta(1);

    TestPrinters printers;
    in_screen("Quote Files", [&] {
        user.click("Print/Fax");
        user.click("all quotes in file");
        user.choose("print sort order", "NSN");
        user.click("4) print");
        ASSERT_EQ(user.status(), "Your report has been printed.");
    });
    printers.look("report special prices");
    // A form feed separates the pages. Sorted by stock number, 4820 comes before 5330, so the
    // valve is on the first page although it was quoted second.
    const QStringList pages = printers.last_text().split('\f');
    ASSERT_EQ(pages.size(), 2);
    // The valve's ordinary prices are still there: 3 at 12.125 make 36.375, printed as 36.38, and
    // the third quantity adds 1 at 700.
    EXPECT_THAT(pages[0], contains("$36.38"));
    EXPECT_THAT(pages[0], contains("$700.00"));
    for (const char* text :
        {"$12.12345", "$484.94", "$1,500.00", "Waiver requested", "41 to 1,000", "$10.50"})
        EXPECT_THAT(pages[1], contains(text));
}

TEST_F(QuoteScreens, WhatWasNotDoneIsReportedAsAFailure)
{
    const auto expect_failure = [&](const char* button, const char* text) {
        user.click(button);
        EXPECT_THAT(user.status(), contains(text));
        // The text alone could also appear with a success, so the screen's completion code has to
        // be 1 as well.
        EXPECT_EQ(user.screen().comp_code_form, 1) << text;
    };
    on_quote_page(1);
    closeqta(1);
    // Everything the buttons depend on is taken away beforehand: a table of the notice, the
    // desktop folder and the printers. The quote itself stays stored and complete.
    ASSERT_TRUE(erase_table(NoticeFiles(pub.pub_ref_tab).destinations));
    pub.pub_desktop = pub.pub_desktop / "gone/";
    TestPrinters printers;
    printers.printers.clear();
    in_screen("Quote Files", [&] {
        expect_failure("Update Quote", "Unable to open sol file");
        expect_failure("Export", "Quotes-");
        user.click("Upload Quote file");
        expect_failure("Upload Quotes", "a1-1ABC2.twz");
        user.click("Print/Fax");
        expect_failure("4) print", no_printer_message);
        // The file holds a single quote, so leaving out the current one leaves nothing to print.
        user.click("all quotes except current");
        expect_failure("4) print", "No item was chosen to print.");
    });

    find_quote_line(2)->set("bidtyp_qtb", 4);
    in_screen("Quote Files", [&] {
        user.click("Print/Fax");
        EXPECT_EQ(user.text("Unit Price"), "No Quote");
        expect_failure("4) print", "No Quotes not printed on selected form");
    });
}

TEST_F(QuoteScreens, TheQueryQuotesAnItemAndTheHistoryExportsWhatItShows)
{
    on_quote_page(2);
    user.choose_menu("Solicitation Query");
    // The key is typed in small letters and matches the gasket's G77; the line end submits it.
    user.type("Key", "g77\n");
    user.click("Quote item");
    user.click("Do It");
    user.click_close_box();

    user.choose_menu("Quotation History");
    user.double_click_header("Unit Price");
    EXPECT_EQ(user.status(), "Column not sortable.");
    user.double_click_header("Item");
    // Sorted by item number the gasket comes first, although it was quoted after the valve.
    EXPECT_THAT(user.column("Description"), ElementsAre("GASKET", "VALVE"));
    user.drag_header("Description", "MCAGE");
    user.click("Export");
    // The export follows the columns as dragged: the description now stands before the empty
    // MCAGE, followed by the part number.
    EXPECT_THAT(
        spreadsheet_rows(list_folder(pub.pub_desktop).at(0).path).value(1), contains("GASKET||G-77|"));
    const Path snapshot = pub.pub_default_location / "qtb_all.dbf";
    // The history works on a file of its own, which must exist while the screen is open and be
    // gone once it closes.
    EXPECT_TRUE(snapshot.is_file());
    user.click_close_box();
    EXPECT_FALSE(snapshot.is_file());
}

TEST(UnitCost, HasAsManyDecimalsAsThePriceNeeds)
{
    EXPECT_EQ(unitcost(7), "7.00");
    EXPECT_EQ(unitcost(0.125_dec, 5), "0.125");
    // The second argument is not simply a number of decimals: 5 prints 0.125 without closing
    // zeros, while 4 fills 12.5 up to 12.5000.
    EXPECT_EQ(unitcost(12.5_dec, 4), "12.5000");
}

} // namespace
} // namespace tw::test
