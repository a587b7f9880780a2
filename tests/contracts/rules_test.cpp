/*
 * Calls the contract functions directly, without screens, and reads the tables afterwards. The
 * usual path is import_awards(), which stores contracts and line items, then add_to_edi_batch(),
 * which puts line items on the invoices of a batch, then process_batch(), print_invoices() or
 * shipline_view_to_tab(), which work on that batch. The tests count on ids that start at 1 and
 * rise in the order of import. An award line left unchanged is 10 pieces at 12.50, or 125.00.
 */
#include "contracts/batch_processing.h"
#include "contracts/contract_defaults.h"
#include "contracts/contract_edits.h"
#include "contracts/contracts_fixture.h"
#include "contracts/edi_file.h"
#include "contracts/invoice_printing.h"
#include "contracts/payment_terms.h"
#include "contracts/roll_ups.h"
#include "contracts/rule_sets.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "support/faulty_file_system.h"
#include "support/program/sandbox.h"
#include "support/test_printers.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using Contracts = ProgramFolder;

TEST_F(Contracts, ImportAddsOnlyWhatIsMissing)
{
    // Fills in the code that the first award lacks; the second contract keeps its own S3605A.
    putkey("contract_c4_cod", "S0000A");
    const std::vector awards{
        award(1, 1).set("c4_cod", ""),
        award(1, 2).set("nsn", "").set("mcage", "0K7R2").set("mpn", "AB-1"),
        award(1, 3).set("nsn", "").set("vcage", "2N6A1").set("vpn", "V-9"),
        award(2, 1).set("beg01", "01"),
    };
    EXPECT_THAT(import_awards(awards), completes(0, "2 contracts, 4 CLINs added."));
    EXPECT_THAT(import_awards(awards), completes(0, "0 contracts, 0 CLINs added."));
    EXPECT_THAT(stored(k01, "status"), ElementsAre("ordered", "cancelled"));
    // Three lines at 125.00 make 375.00 for the first contract.
    EXPECT_THAT(stored(k01, "cvalue"), ElementsAre("375.00", "125.00"));
    EXPECT_THAT(stored(k01, "c4_cod"), ElementsAre("S0000A", "S3605A"));
    // pid_no is the NSN, or else mcage and mpn run together. The third line has vcage and vpn
    // instead: its V-9 goes to mpn, but pid_no stays blank.
    EXPECT_THAT(stored(k02, "pid_no"), ElementsAre("5305012345678", "0K7R2AB-1", "", "5305012345678"));
    EXPECT_THAT(stored(k02, "mpn"), ElementsAre("", "AB-1", "V-9", ""));
}

TEST_F(Contracts, ImportStopsAtABadRowOrTable)
{
    EXPECT_EQ(import_awards({award(1, 1), award(2, 1).set("clnqty", 2'000'000'000), award(3, 1)}).code(), 1);
    // The first award was stored before the bad row and stays; the third, behind it, is not
    // reached.
    EXPECT_THAT(stored(k01, "clncnt"), ElementsAre("1"));

    Table::create(folder / "C66BAD.DBF", {column::text("other", 5)}).append();
    EXPECT_THAT(c66_to_db(folder / "C66BAD.DBF").text(), contains("beg01_c66"));
    EXPECT_EQ(c66_to_db(folder / "C66NONE.DBF").code(), 1);

    // A date held as text is refused with the row, which a mended table can bring in later.
    const Path dated = folder / "C66DATED.DBF";
    write_award_table(dated, {award(4, 1)});
    // The layout and the row are read before Table::create() writes over the same file. Only the
    // date column changes, to text of width 8.
    Layout layout = open_table(dated).layout();
    const Values row = open_table(dated).values().set("cntdte_c66", "20260301");
    std::ranges::find(layout, "cntdte_c66", &Column::name)->type = ColumnType::text;
    std::ranges::find(layout, "cntdte_c66", &Column::name)->width = 8;
    Table::create(dated, layout).append(row);
    const Completion refused = c66_to_db(dated);
    EXPECT_EQ(refused.code(), 1);
    EXPECT_THAT(refused.text(), contains("cntdte_k01"));
    // Contract 4 must be wholly absent, or a later import would take it for one already present.
    EXPECT_THAT(stored(k01, "po_no"), ElementsAre("SPE7M1-26-V-1001"));
}

TEST_F(Contracts, AnOpenInvoiceTakesEachLineItemOnce)
{
    ASSERT_TRUE(import_awards({award(1, 1).set("cln_up", 12.3456_dec), award(1, 2), award(2, 1)}));
    // The third value, false, leaves the invoice open. Line item 2 goes in with the default, joins
    // open invoice 1 and completes it, after which line item 1 may be invoiced again, as invoice
    // 3.
    ASSERT_TRUE(add_to_edi_batch({1, 3, false}));
    ASSERT_TRUE(add_to_edi_batch({3, 12, false}));
    EXPECT_THAT(add_to_edi_batch({1, 7, true, false}).completion(),
        completes(1, "This CLIN is already on an open invoice. You may update the invoice."));
    ASSERT_TRUE(add_to_edi_batch({2, 10}));
    // Contract 2 has 12 pieces shipped of 10. Contract 1 has line item 2 in full, but only 3 of
    // the 10 pieces of line item 1.
    EXPECT_THAT(stored(k01, "status"), ElementsAre("incomplete", "shipped"));
    ASSERT_TRUE(add_to_edi_batch({1, 7}));

    // Invoice 1 is 3 x 12.3456 = 37.04 plus 125.00, invoice 2 is 12 x 12.50, and invoice 3 is 7 x
    // 12.3456 = 86.42.
    EXPECT_THAT(stored(k04, "clntot"), ElementsAre("162.04", "150.00", "86.42"));
    EXPECT_THAT(stored(k04, "status"), ElementsAre("complete", "incomplete", "complete"));
    // Invoice 3 ships the last 7 pieces of contract 1, so it is final and invoice 1 is not.
    EXPECT_FALSE(idnk04_to_k04_view(1).flag("finals_k04"));
    EXPECT_TRUE(idnk04_to_k04_view(3).flag("finals_k04"));
    EXPECT_THAT(stored(k03, "invcnt"), ElementsAre("3"));
    EXPECT_THAT(
        add_k05(99, 1, 1).completion(), completes(1, "Found 0 record for idnk02 99 in bubble_k05 add"));
}

TEST_F(Contracts, EachRuleSetGivesItsFirstFailure)
{
    // Passes the rules as it stands, so a complaint can come only from the change that a case
    // makes.
    const Values sound{{"po_no_k04", "SPE7M1-26-V-1001"}, {"pr_cod_k04", "SC0700"}, {"c4_cod_k04", "S3605A"},
        {"pe_cod_k04", "2N6A1"}, {"cr_nam_k04", "Lee"}, {"cr_tel_k04", "(614) 555-0100"}, {"yn_810_k04", "y"},
        {"inv_no_k04", "1"}, {"shipno_k04", "NET0001"}, {"yn_856_k04", "y"}, {"sh_cod_k04", "UP"},
        {"rtedes_k04", "Ground"}, {"rteref_k04", "1Z"}, {"pkgcod_k04", "BOX"}, {"pkgqty_k04", 1},
        {"shp_wt_k04", 0.1_dec}, {"st_cod_k04", "SW3110"}, {"clin_k05", "0001AA"}, {"mcage_k05", "0K7R2"},
        {"mpn_k05", "1"}};
    // An empty complaint means that the change is accepted. Some rules depend on another field: a
    // blank cr_nam_k04 is refused for SC0700 but not for HQ0338, a blank invoice number passes
    // once yn_810_k04 is n, and a weight of 0 once yn_856_k04 is n.
    const std::vector<std::pair<Values, QString>> cases{
        {{}, ""},
        {{{"po_no_k04", "SPE7M1 26-V-1001"}}, "13 characters"},
        {{{"rel_no_k04", "001"}}, "release number"},
        {{{"pe_cod_k04", "2N6A12"}}, "payee CAGE"},
        {{{"ac_tel_k04", "(614) 555-0100 x2"}}, "ACO phone number must contain"},
        {{{"cr_nam_k04", ""}}, "name is required"},
        {{{"cr_nam_k04", ""}, {"pr_cod_k04", "HQ0338"}}, ""},
        {{{"cr_fax_k04", "555-0100"}}, "fax number must contain"},
        {{{"shipno_k04", "NET001"}}, "7 character"},
        {{{"inv_no_k04", ""}, {"yn_810_k04", "n"}}, ""},
        {{{"pkgcod_k04", "BO"}}, "begin with 'BOX'"},
        {{{"shp_wt_k04", 0}}, "weight"},
        {{{"shp_wt_k04", 0}, {"yn_856_k04", "n"}}, ""},
        {{{"clin_k05", "00001"}}, "4 or 6"},
        {{{"nsn_k05", "53050-1-234-5678"}}, "This NSN"},
        {{{"mcage_k05", "0K7R"}}, "Either an NSN"},
        {{{"mf_cod_k04", "SW3"}}, "mark for"},
    };
    for (const auto& [changes, complaint] : cases) {
        const Completion outcome = edit_invoice_views(Values(sound).set(changes), {});
        EXPECT_EQ(outcome.code(), complaint.isEmpty() ? 0 : 1) << outcome.text().toStdString();
        EXPECT_THAT(outcome.text(), contains(complaint));
    }
}

TEST_F(Contracts, AnEmptyDefaultWipesNothing)
{
    // The blank code has to come in before contract_c4_cod is stored, as the import would fill it
    // from there.
    ASSERT_TRUE(import_awards({award(1, 1), award(1, 2), award(2, 1).set("c4_cod", "")}));
    const Table list = status_to_clin_view(any_text);
    ASSERT_TRUE(save_contract(list, {{"ac_nam_k01", "First"}}));
    // Row 2 is the second line of the same contract, so Typed replaces First.
    go_recno(list, 2);
    ASSERT_TRUE(save_contract(list, {{"ac_nam_k01", "Typed"}}));
    putkey("contract_cr_nam", "Lee");
    putkey("contract_c4_cod", "S0000A");
    ASSERT_TRUE(fill_in_defaults(list));
    EXPECT_THAT(stored(k01, "ac_nam"), ElementsAre("Typed", ""));
    EXPECT_THAT(stored(k01, "cr_nam"), ElementsAre("Lee", "Lee"));
    EXPECT_THAT(stored(k01, "c4_cod"), ElementsAre("S3605A", "S0000A"));
}

TEST_F(Contracts, PurgeKeepsTheTermsAndBuildDoesNot)
{
    ASSERT_TRUE(import_awards({award(1, 1)}));
    EXPECT_EQ(all_terms().count(), 8);
    // Takes the contracts away but leaves the eight terms; util_db1() without an argument empties
    // both.
    util_db1("purge");
    EXPECT_FALSE(file_of(k01).exists());
    EXPECT_EQ(stored_table(k06).count(), 8);
    util_db1();
    EXPECT_TRUE(status_to_k01_view(any_text).is_empty() && stored_table(k06).is_empty());
}

TEST_F(Contracts, ATotalTooLargeIsNeitherSentNorPrinted)
{
    // 1,000,000 for each of 10 pieces makes an invoice of 10,000,000.00.
    ASSERT_TRUE(import_awards({award(1, 1).set("cln_up", 1'000'000)}));
    ASSERT_TRUE(add_to_edi_batch({1, 10}));
    stored_table(k04).rows().first()->set("inv_no_k04", "A7");
    const auto too_large = completes(1, "Invoice A7 total is too large for the EDI file.");
    EXPECT_THAT(process_batch(1, Channel::ftp), too_large);
    EXPECT_THAT(print_invoices(1, InvoiceReport::detail, ReportDestination::printer), too_large);
    EXPECT_THAT(stored(k03, "status"), ElementsAre("incomplete"));
}

TEST_F(Contracts, TermsThatFallDueAfterTheLastDayAreNeitherSentNorPrinted)
{
    ASSERT_TRUE(import_awards({award(1, 1)}));
    ASSERT_TRUE(add_to_edi_batch({1, 10}));
    stored_table(k04).rows().first()->set("inv_no_k04", "A7");
    // Due dates count from the invoice date, so it is fixed. The last day of 9999 is 2,912,383
    // days later; 2,913,000 days overshoot it by 617.
    stored_table(k04).rows().first()->set("invdte_k04", QDate(2026, 3, 1));
    const auto beyond = completes(1, "The terms of invoice A7 make it fall due after the year 9999.");
    for (const Terms& terms :
        {Terms{"Net forever", 0, 0, 2'000'000'000}, Terms{"1% soon", 1, 2'913'000, 2'913'000}}) {
        // The terms themselves are accepted; they fail only together with an invoice's date.
        const Result<int> far = add_k06(terms);
        ASSERT_TRUE(far);
        stored_table(k04).rows().first()->set("idnk06_k04", *far);
        EXPECT_THAT(process_batch(1, Channel::ftp), beyond) << terms.description.toStdString();
        EXPECT_THAT(print_invoices(1, InvoiceReport::detail, ReportDestination::printer), beyond);
        EXPECT_THAT(stored(k03, "status"), ElementsAre("incomplete"));
    }

    // The last day itself is a due date like any other.
    const Result<int> last =
        add_k06({"To the end", 0, 0, int(QDate(2026, 3, 1).daysTo(QDate(9999, 12, 31)))});
    ASSERT_TRUE(last);
    stored_table(k04).rows().first()->set("idnk06_k04", *last);
    const Result<Table> batch = shipline_view_to_tab(idnk03_to_shipline_view(1));
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->rows().first()->date("netdte_x01"), QDate(9999, 12, 31));
}

TEST_F(Contracts, TheEdiFileWorksOutEachInvoicesTermsOnEveryLine)
{
    ASSERT_TRUE(import_awards({award(1, 1).set("cln_up", 12.345_dec), award(1, 2), award(2, 1)}));
    ASSERT_EQ(all_terms().count(), 8);
    ASSERT_TRUE(add_to_edi_batch({1, 10, false}));
    ASSERT_TRUE(add_to_edi_batch({2, 1}));
    ASSERT_TRUE(add_to_edi_batch({3, 10}));
    const int quarter_percent = trmdes_to_k06_view("1/4% 10 Net 30 days").integer("idnk06_k06");
    const QDate dated(2026, 3, 1);
    for (Row invoice : stored_table(k04).rows()) {
        invoice.set("invdte_k04", dated);
        if (invoice.integer("idnk04_k04") == 1)
            invoice.set("idnk06_k04", quarter_percent);
    }

    const Result<Table> batch = shipline_view_to_tab(idnk03_to_shipline_view(1));
    ASSERT_TRUE(batch);
    QStringList rows;
    for (const Row line : batch->rows()) {
        rows << fmt("%1 %2 %3 %4 %5 %6 %7 %8", line.integer("idnk04_k04"), line.text("trmdes_k06"),
            line.number("dis_pc_k06").to_string(), line.number("invtot_x01").to_string(),
            line.number("disamt_x01").to_string(), line.date("disdte_x01").toString(Qt::ISODate),
            line.date("netdte_x01").toString(Qt::ISODate), line.integer("netday_k06"));
    }
    // Invoice 1 is 10 x 12.345 + 12.50 = 135.95, and 0.25 percent of that is 0.339875, rounded to
    // 0.34. Both its rows carry the figures of the whole invoice. Invoice 2 has no terms: its
    // description is blank, hence the two spaces, and both dates are the invoice's own.
    EXPECT_THAT(rows,
        ElementsAre("1 1/4% 10 Net 30 days 0.25 135.95 0.34 2026-03-11 2026-03-31 30",
            "1 1/4% 10 Net 30 days 0.25 135.95 0.34 2026-03-11 2026-03-31 30",
            "2  0.00 125.00 0.00 2026-03-01 2026-03-01 0"));
}

TEST_F(Contracts, ABatchIsNotSentWithAPasswordThatCannotBeReadHere)
{
    Sandbox sandbox({"ftp", "smtp"});
    sandbox.store_settings();
    ASSERT_TRUE(import_awards({award(1, 1)}));
    ASSERT_TRUE(add_to_edi_batch({1, 10}));
    erase_file(user_configuration_folder() / "secret.key");
    EXPECT_THAT(process_batch(1, Channel::email), completes(1, unreadable_password("email_server_password")));
    EXPECT_THAT(process_batch(1, Channel::ftp), completes(1, unreadable_password("tarnwick_ftp_password")));
    EXPECT_THAT(stored(k03, "status"), ElementsAre("incomplete"));
    EXPECT_TRUE(sandbox.requests("smtp").isEmpty());
    EXPECT_TRUE(sandbox.requests("ftp").isEmpty());
}

TEST_F(Contracts, OnceSentTheInvoicesAndThenTheBatchAreMarkedAllOrNothing)
{
    Sandbox sandbox({"ftp"});
    sandbox.store_settings();
    FaultyFileSystem disk;
    ASSERT_TRUE(import_awards({award(1, 1)}));
    ASSERT_TRUE(add_to_edi_batch({1, 10}));
    // The sandbox was given no mail server, so this fails and leaves the batch unsent for the loop
    // below.
    EXPECT_THAT(process_batch(1, Channel::email), completes(1, "Unable to upload to Zestor."));
    const auto statuses = [] { return stored(k03, "status") + stored(k04, "status"); };
    const QStringList unsent{"incomplete", "complete"};

    // A write that fails at any step after the upload leaves both as they were, so the batch goes again
    // unasked. Once all goes well, the invoices were stored first.
    for (int call = 1;; ++call) {
        disk.mend();
        // The callback runs while the batch is being processed and makes the call-th disk call
        // after it fail. The round in which that number is no longer reached has met no fault, and
        // it ends the loop.
        const Completion processed =
            process_batch(1, Channel::ftp, [&](const QString&) { disk.fail_once(call); });
        if (!disk.has_failed()) {
            EXPECT_TRUE(processed) << processed.text().toStdString();
            EXPECT_EQ(disk.written_files().filter(QRegularExpression("^k0[34]_tab\\.dbf$")),
                (QStringList{"k04_tab.dbf", "k03_tab.dbf"}));
            break;
        }
        EXPECT_EQ(processed.code(), 1) << call;
        ASSERT_EQ(statuses(), unsent) << call;
    }
    EXPECT_EQ(statuses(), (QStringList{"FTPed", "sent"}));
    // Closing it changes nothing, and says so, without a write.
    for (const char* refused : {"k04_tab", "k03_tab"}) {
        // Should closing try to write this table, the refusal would show as a different message.
        disk.refuse_writes(refused);
        EXPECT_THAT(process_batch(1, Channel::none),
            completes(1, "EDI batch 1 was already sent (FTPed), so nothing was changed."));
        disk.mend();
    }

    // A batch already sent goes again only after a yes; a no leaves it as it was.
    dialogs.expect("EDI batch 1 has already been FTPed. Contine with FTP request?", Answer::no);
    EXPECT_THAT(process_batch(1, Channel::ftp), completes(1, "FTP EDI batch 1 request cancelled."));
    dialogs.expect("FTP EDI batch 1 confirmation", Answer::yes);
    EXPECT_TRUE(process_batch(1, Channel::ftp));
    EXPECT_FALSE(process_batch(1, Channel::none));
    EXPECT_EQ(statuses(), (QStringList{"FTPed", "sent"}));
    // Stops the program before disk and sandbox go out of scope.
    stop();
}

} // namespace
} // namespace tw::test
