/*
 * Works the contract screens through their buttons and boxes and checks the status line, the
 * focus, the stored tables, the printed pages and what the sandbox's servers receive. In the two
 * long tests correct_contract(), ship_two_lines() and complete_ship_notice() run in that order on
 * one open screen, after a download: the ship notice needs the invoice that the shipping step
 * makes. An answer to a dialog is queued before the click that raises it, since the question comes
 * up inside that click.
 */
#include "contracts/contracts_fixture.h"
#include "contracts/payment_terms.h"
#include "platform/base/files.h"
#include "support/program/program_screens.h"
#include "support/program/sandbox.h"
#include "support/test_printers.h"

namespace tw::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ContractScreens : public ProgramScreens {
protected:
    void in_contracts(const std::function<void()>& steps) { in_screen("Contracts Manager", steps); }

    void correct_contract()
    {
        user.click("Contract");
        user.type("ACO Name", "Dana Whitlock");
        // The ACO's name alone is not enough: the save is refused and the focus goes to the box
        // that still needs filling.
        user.click("Save");
        EXPECT_EQ(user.status(), "Contract manager's name is required.");
        EXPECT_EQ(user.focused(), "Contract Mgr");
        user.type("Contract Mgr", "Lee Marsden");
        user.type("Phone No", "(937) 555-0142");
        user.click("Save");
        user.click("Default");
        EXPECT_EQ(user.status(), "Lee Marsden is now the default contract manager.");
        user.look("contracts_contract");
    }

    void ship_two_lines()
    {
        user.click("CLIN Detail");
        user.type("Unit Price", "20");
        user.type("Quantity", "5");
        // Unsaved changes block the button, so Save has to come first.
        EXPECT_FALSE(user.is_enabled("Add to EDI batch"));
        user.click("Save");
        // Switched off here, so that the invoice stays open and the second line joins it.
        user.click("One CLIN per invoice");
        user.look("contracts_clin_detail");
        user.click("Add to EDI batch");
        EXPECT_EQ(user.page(), "Invoice");
        EXPECT_EQ(user.status(), "Your invoice number is required.");
        user.type("Invoice Number", "26-0417");
        user.type("Shipment Number", "net0001");
        user.click("Save");
        user.type("Shipping Charges", "25");
        user.choose("Discount Terms", "1% 10 Net 30 days");
        // The first line comes to 800.00; with 25 for shipping that is 825.00, of which 1% is
        // 8.25.
        EXPECT_EQ(user.text("Am't"), "8.25");
        user.click("Save");
        user.look("contracts_invoice");

        user.click("CLIN List");
        // Rows count from 0, so this is the second line item.
        user.click_cell(1, "CLIN");
        user.look("contracts_clin_list");
        user.click("CLIN Detail");
        user.click("Add to EDI batch");
        // 10 x 20 adds 200.00 to the same invoice, which now comes to 1,025.00 with shipping.
        user.type("Invoice Quantity", "10");
        user.type("Unit Price", "20");
        user.click("Save");
    }

    void complete_ship_notice()
    {
        // The invoice did not ask for an 856, so the page first points to the box that requests
        // it.
        user.click("856");
        EXPECT_THAT(user.status(), contains("box to request this transaction."));
        user.click("EDI shipment notice (856)");
        user.type("Carrier Code", "0MEV4");
        user.type("Carrier/Routing", "Parcel service, ground");
        user.type("Tracking No.", "1Z0417260311");
        user.type("Package Type", "BOX25");
        user.click("Save");
        EXPECT_EQ(user.status(), "The shipping weight is required.");
        EXPECT_EQ(user.focused(), "Shipping Weight");
        user.type("Shipping Weight", "18.5");
        user.click("Save");
        // An accepted notice leaves its package type behind as the default for later ones.
        EXPECT_EQ(getkey("contract_pkgcod"), "BOX25");
        user.look("contracts_856");
    }

    QString print(const QString& report)
    {
        user.choose("Report Type", report);
        user.click("Print");
        EXPECT_EQ(user.status(), "Your report has been printed.");
        if (!printers.jobs.empty())
            printers.look(report);
        return printers.last_text();
    }

    TestClock clock;
    TestPrinters printers;
};

TEST_F(ContractScreens, ProcessBatchSaysWhereTheFileIsGoingWhileTheServerTakesItsTime)
{
    Sandbox sandbox({"web", "ftp", "smtp"});
    sandbox.store_settings();
    sandbox.trust_certificate();
    putkey("send_eMail_enabled", "no");
    // Lasts for the whole test and makes a stalled server count as dead after 2 seconds, the
    // figure in both messages below.
    const ShortSilenceLimit limit;
    in_contracts([&] {
        user.click("Download Contracts");
        correct_contract();
        ship_two_lines();
        complete_ship_notice();
        user.click("Export & Print");
        sandbox.set_fault("ftp", Fault::stall);
        // Collects the messages shown while the click is still waiting; the final one is read from
        // status() afterwards.
        EXPECT_THAT(user.statuses_while_waiting([&] { user.click("Process Batch"); }),
            Contains(fmt("Sending Invoice.twz to the upload host %1.", sandbox.setting("tarnwick_ftp_url"))));
        EXPECT_EQ(user.status(),
            fmt("Unable to FTP Invoice.twz to Tarnwick Corp Server %1. The server did not answer for 2 seconds.",
                sandbox.setting("tarnwick_ftp_url")));
    });

    // Changed between two openings of the screen, as the setting decides whether the page is named
    // Export & Print or Upload & Print. The failed FTP left the batch unsent, so the mail attempt
    // raises no question about sending again.
    putkey("send_eMail_enabled", "yes");
    sandbox.set_fault("smtp", Fault::stall);
    in_contracts([&] {
        user.click("Upload & Print");
        EXPECT_THAT(user.statuses_while_waiting([&] { user.click("Process Batch"); }),
            Contains(contains(fmt("Sending invoice.twz by mail to quotes@tarnwick.invalid through %1.",
                sandbox.setting("email_server")))));
        EXPECT_EQ(user.status(), "Unable to upload to Zestor. The server did not answer for 2 seconds.");
    });
}

TEST_F(ContractScreens, AnAwardGoesFromDownloadToTheMaker)
{
    Sandbox sandbox({"web", "ftp", "smtp"});
    sandbox.store_settings();
    sandbox.trust_certificate();
    putkey("send_eMail_enabled", "no");
    putkey("coname_x01", "Netherby Supply Group LLC");
    putkey("addr1_x01", "18 Foundry Lane");
    putkey("addr2_x01", "Dayton, OH 45402");
    putkey("cage_x01", "2N6A1");
    putkey("email_x01", "sales@example.com");
    in_contracts([&] {
        user.click("Download Contracts");
        ASSERT_EQ(user.status(), "2 new contract files download and imported.");
        user.look("contracts_summary");
        correct_contract();
        ship_two_lines();
        complete_ship_notice();
        user.click("Shipments");
        user.look("contracts_shipments");

        user.click("Export & Print");
        // The line items only, 800.00 + 200.00, without the 25 for shipping.
        EXPECT_THAT(user.column("Total"), ElementsAre("1,000.00"));
        user.look("contracts_upload");
        user.click("Process Batch");
        EXPECT_EQ(user.status(), "EDI batch process completed successfully.");
        // 1% of 1,025.00, the total with shipping.
        EXPECT_THAT(print("Invoice Detail"), contains("$10.25"));
        EXPECT_THAT(print("Invoice Summary"), contains("$1,025.00"));
        printers.accepts_prompt = false;
        user.click("Printer Set-up");
        user.click("Print");
        EXPECT_EQ(user.status(), "");

        user.click("Summary");
        user.click("Download Contracts");
        EXPECT_EQ(user.status(), "No new contract file found.");
    });

    putkey("send_eMail_enabled", "yes");
    in_contracts([&] {
        user.click("Upload & Print");
        // The batch went out by FTP above, so mailing it brings up the question; a yes replaces
        // its status with eMailed.
        dialogs.expect("has already been FTPed", Answer::yes);
        user.click("Process Batch");
        EXPECT_THAT(user.column("Status"), ElementsAre("eMailed"));
    });

    // One upload in all: mailing the batch did not send it by FTP again.
    ASSERT_EQ(sandbox.received("ftp").size(), 1);
    write_file(folder / "received.dbf", sandbox.received("ftp").first());
    // A separate DBF reader checks the uploaded file. Both rows repeat the totals of the whole
    // invoice, and the dates are 10 and 30 days after 10 March 2026.
    EXPECT_EQ(
        python("import sys, dbfread\n"
               "for r in dbfread.DBF(sys.argv[1], lowernames=True): print(*(r[n] for n in sys.argv[2:]))",
            {(folder / "received.dbf").text(), "invext_k05", "shipno_k04", "invtot_x01", "disamt_x01",
                "disdte_x01", "netdte_x01"})
            .trimmed(),
        "800.0 NET0001 1025.0 10.25 2026-03-20 2026-04-09\n200.0 NET0001 1025.0 10.25 2026-03-20 2026-04-09");
    ASSERT_EQ(sandbox.mails().size(), 1);
    EXPECT_THAT(sandbox.mails()[0].text, contains("with 2 items is attached."));
    EXPECT_EQ(sandbox.mails()[0].attachments.value("invoice.twz"), read_file(folder / "Invoice.twz"));
}

TEST_F(ContractScreens, BothListsShowWhatCameBeforeAFailedDownload)
{
    Sandbox sandbox({"web"});
    sandbox.store_settings();
    // Only what concerns 202-417 is refused, so the file before it still arrives.
    sandbox.set_fault("web", Fault::refuse, "202-417");
    ASSERT_TRUE(import_awards({award(1, 1)}));
    in_contracts([&] {
        user.click("CLIN Detail");
        user.click("Summary");
        user.click("Download Contracts");
        EXPECT_THAT(user.status(), contains("Unable to download 202-417"));
        // One line imported above and two from the part of the download that came through.
        EXPECT_EQ(user.column("Contract No").size(), 3);
        user.click("Contract");
        user.click("CLIN List");
        EXPECT_THAT(user.column("CLIN"), ElementsAre("0001", "0002", "0003"));
    });
}

TEST_F(ContractScreens, PagesWithNothingToShowSaySoAndComeBack)
{
    in_contracts([&] {
        // Contract stands first and last, so the round ends by coming back to a page already seen.
        const std::pair<QString, QString> pages[] = {{"Contract", "is empty"}, {"CLIN Detail", "no CLINs"},
            {"Shipments", "no shipments"}, {"Invoice", "edit the invoice"}, {"856", "edit the shipment"},
            {"Export & Print", "No shipment"}, {"CLIN List", "no CLINs"}, {"Contract", "is empty"}};
        for (const auto& [page, text] : pages) {
            user.click(page);
            EXPECT_THAT(user.status(), contains(text));
        }
    });
}

TEST_F(ContractScreens, AFaultyInvoiceHoldsTheUserUntilItIsMendedOrVoided)
{
    ASSERT_TRUE(import_awards({award(1, 1), award(2, 1), award(2, 2)}));
    // With both wanted by default, the new invoice is checked as an 810 and as an 856.
    putkey("yn_810_x01", "y");
    putkey("yn_856_x01", "y");
    in_contracts([&] {
        user.click("CLIN Detail");
        user.click("Add to EDI batch");
        user.click("Undo");
        // The incomplete invoice keeps the screen open; voiding it is one way out.
        EXPECT_FALSE(user.screen().is_closable());
        dialogs.expect("Purge this invoice?", Answer::yes);
        user.click("Void");
        EXPECT_THAT(stored(k03, "invcnt"), ElementsAre("0"));

        user.click("CLIN Detail");
        user.click("Add to EDI batch");
        // Dropping the 810 takes its rules away, so the save moves on to the 856 page, whose own
        // boxes are still unfilled and hold the screen open.
        user.click("EDI invoice (810)");
        user.click("Save");
        EXPECT_EQ(user.page(), "856");
        EXPECT_FALSE(user.screen().is_closable());
        user.click("EDI shipment notice (856)");
        user.click("Save");

        user.click("Export & Print");
        user.click("Process Batch");
        // With both transactions dropped the invoice is acceptable but leaves the batch nothing to
        // send, and it stays in the list.
        EXPECT_THAT(user.status(), contains("No EDI transaction (810 or 856)"));
        EXPECT_THAT(user.column("Contract No"), ElementsAre("SPE7M1-26-V-1001"));
    });
}

TEST_F(ContractScreens, ARefusedSaveTakesTheFocusToTheBoxThatItNames)
{
    ASSERT_TRUE(import_awards({award(1, 1), award(2, 1), award(2, 2)}));
    // A page, what is typed on it, and the message and box expected. The values fall just short:
    // SC07 has 4 of 6 characters, 2N6A has 4 of 5, and 555-0142 has 7 of 10 digits. The phone case
    // fills in the manager's name too, since a missing name is a failure of its own.
    const struct {
        QString page;
        std::vector<std::pair<QString, QString>> typed;
        QString message, focused;
    } refusals[] = {
        {"Contract", {{"Paying Office", "SC07"}}, "The payment office DoDAAC must be 6 characters.",
            "Paying Office"},
        {"Contract", {{"CAO Office", "S0512"}},
            "The contract administration office (CAO) DoDAAC must be 6 characters.", "CAO Office"},
        {"Contract", {{"Payee", "2N6A"}}, "The payee CAGE must be 5 characters.", "Payee"},
        {"Contract", {{"Paying Office", "SC0700"}, {"Contract Mgr", "Lee Marsden"}, {"Phone No", "555-0142"}},
            "The contract manager's phone number must contain 10 numeric digits.", "Phone No"},
        {"CLIN Detail", {{"CLIN", "00010"}},
            "The line item number must be 4 or 6 characters like: 0001, 0001AA, or 000100.", "CLIN"},
        {"CLIN Detail", {{"NSN", "5305-01"}}, "This NSN must be in this format: 1234-01-123-1234.", "NSN"},
        {"CLIN Detail", {{"Mark For", "S05"}},
            "The mark for DoDAAC is required for fast pay only. It must be 6 characters.", "Mark For"},
    };
    in_contracts([&] {
        for (const auto& refusal : refusals) {
            SCOPED_TRACE(refusal.focused.toStdString());
            user.click(refusal.page);
            for (const auto& [box, text] : refusal.typed)
                user.type(box, text);
            user.click("Save");
            EXPECT_EQ(user.status(), refusal.message);
            EXPECT_EQ(user.focused(), refusal.focused);
            // Throws the refused entry away, so the next case starts from the stored values.
            user.click("Undo");
        }
    });
}

TEST_F(ContractScreens, SaveKeepsUnlistedCodesAndCloseCompletesTheBatch)
{
    ASSERT_TRUE(import_awards({award(1, 1), award(2, 1), award(2, 2)}));
    ASSERT_TRUE(add_to_edi_batch({3, 4, false}));
    // Neither ZZ nor YY is typed on a page below; saving the pages for the sake of other boxes
    // must leave both codes as they are.
    stored_table(k04).rows().first()->update(
        {{"shpvcd_k04", "ZZ"}, {"swt_ui_k04", "YY"}, {"inv_no_k04", "1"}, {"shipno_k04", "NET0002"}});
    in_contracts([&] {
        user.click("CLIN List");
        user.double_click_header("CLIN");
        user.click_cell(2, "CLIN");
        user.look("contracts_summary_clins");
        user.click("Invoice");
        user.type("TCN", "t1");
        user.click("Save");
        user.click("856");
        user.type("Tracking No.", "1Z");
        user.click("Save");
        user.click("Export & Print");
        // Chooses to close the batch without sending it, which ends in complete rather than FTPed
        // or eMailed.
        user.click("Close ");
        user.click("Process Batch");
        EXPECT_THAT(user.column("Status"), ElementsAre("complete"));
    });
    EXPECT_EQ(stored(k04, "tcn") + stored(k04, "shpvcd") + stored(k04, "swt_ui") + stored(k04, "status"),
        QStringList({"T1", "ZZ", "YY", "complete"}));
}

TEST_F(ContractScreens, EachInvoiceOfABatchPrintsAsADocumentOfItsOwn)
{
    putkey("coname_x01", "Netherby Supply Group LLC");
    putkey("cage_x01", "2N6A1");
    constexpr int long_order = 30;
    std::vector<Values> awards;
    for (int line = 1; line <= long_order; ++line)
        awards.push_back(award(1, line));
    awards.push_back(award(2, 1).set("rel_no", "0007").set("clnqty", 12'000).set("cln_up", 103.4567_dec));
    ASSERT_TRUE(import_awards(awards));
    // The second invoice's line lies among those of the first.
    ASSERT_TRUE(add_to_edi_batch({1, 10, false}));
    // Line item 31 is the only line of contract 2. At 12,000 x 103.4567 it comes to 1,241,480.40.
    ASSERT_TRUE(add_to_edi_batch({long_order + 1, 12'000}));
    for (int line = 2; line <= long_order; ++line)
        ASSERT_TRUE(add_to_edi_batch({line, 10, false}));
    // Two terms with one description, 1% and 2%, so the name alone cannot tell which was chosen.
    ASSERT_TRUE(add_k06({"Special", 1, 10, 30}));
    ASSERT_TRUE(add_k06({"Special", 2, 10, 30}));
    // The last row is the invoice of contract 2. Without an invoice date no dates can be worked
    // out from its terms.
    stored_table(k04).rows().last()->update({{"idnk06_k04", 1}, {"invdte_k04", QDate()}});

    in_contracts([&] {
        user.click("Invoice");
        user.type("Invoice Number", "26-0417");
        user.type("Shipment Number", "NET0001");
        user.type("Shipping Charges", "25");
        user.choose("Discount Terms", "Special");
        user.press(Qt::Key_Down); // To the second of that name.
        user.click("Save");

        user.click("Export & Print");
        user.click("Invoices Also");
        EXPECT_THAT(user.column("Invoice No"), testing::UnorderedElementsAre("26-0417", ""));
        user.look("contracts_upload_invoices");
        // Form feeds separate the pages: two for the first invoice and one for the second, with
        // numbering that starts again.
        const QStringList pages = print("Invoice Detail").split('\f');
        ASSERT_EQ(pages.size(), 3);
        // 30 lines x 10 x 12.50 + 25 = 3,775.00, and 2% of it is 75.50; the first Special terms
        // would have given 37.75.
        EXPECT_THAT(pages[1], AllOf(contains("Page 2 of 2"), contains("$3,775.00"), contains("$75.50")));
        EXPECT_THAT(pages[2], AllOf(contains("Page 1 of 1"), contains("$1,241,480.40")));
        EXPECT_THAT(
            pages[2], AllOf(contains("Terms: Special"), Not(contains("paid by")), Not(contains("due on"))));
        // Both invoices together: 3,775.00 + 1,241,480.40.
        EXPECT_THAT(print("Invoice Summary"), contains("$1,245,255.40"));
    });
}

TEST_F(ContractScreens, TermsAreAddedCheckedAndListed)
{
    user.choose_menu("Terms of Payment");
    EXPECT_EQ(user.column("Description").size(), 8);
    user.look("terms");
    user.click("Add new terms");
    EXPECT_EQ(user.text("Terms of payment description"), "New 09:30:00");
    user.type("Terms of payment description", "0.5% 5 Net 45");
    user.type("Discount Percent", "0.5");
    // A percentage without days is refused, so the terms are not stored until the days are in.
    user.click("Save");
    EXPECT_THAT(user.status(), contains("A discount requires both"));
    user.type("Discount days", "5");
    user.type("Net due days", "45");
    user.click("Save");
    EXPECT_EQ(user.column("Net days").first(), "45");
    // There are nine terms now, counted from 0, so this is the last.
    user.click_cell(8, "Description");
    EXPECT_EQ(user.text("Terms of payment description"), "Net 30 days");
    user.click_close_box();
}

TEST_F(ContractScreens, DefaultsAreStoredAndFillBlankContracts)
{
    ASSERT_TRUE(import_awards({award(1, 1)}));
    // In small letters here; saving the screen stores it in capitals, as it does with net0001.
    putkey("contract_c4_cod", "s0000a");
    in_screen("Contracts Setup", [&] {
        user.type("Contract Mgr", "Lee Marsden");
        user.type("Shipment No (XYZ0001)", "net0001");
        user.click("Save");
        EXPECT_EQ(user.status(), "Defaults copied to the database.");
        user.look("contracts_setup_810");
        user.click("856 Shipment Notice");
        user.click("856 (EDI shipment notice) created by default");
        // One character over the limit of 5, so this save is refused.
        user.type("Package Type (BOX25)", "BOX250");
        user.click("Save");
        EXPECT_EQ(user.status(), "The 'Package Type' must be 3 to 5 characters");
        user.look("contracts_setup_856");
        user.click("Undo");
    });
    EXPECT_THAT(stored(k01, "cr_nam"), ElementsAre("Lee Marsden"));
    // S0000A, NET0001 and y, with nothing after them: the refused BOX250 was not stored.
    EXPECT_EQ(getkey("contract_c4_cod") + getkey("contract_shipno") + getkey("yn_856_x01")
            + getkey("contract_pkgcod"),
        "S0000ANET0001y");
}

} // namespace
} // namespace tw::test
