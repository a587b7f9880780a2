/*
 * Prints a notice on test printers and reads the printed text back, and also calls the functions
 * that build the texts directly. The fixture first stores a notice with two items and then opens
 * its tables, which print_sol receives together with the choice of items, the report type and the
 * order. The code and text of the result tell a print from a refusal. The last test replaces the
 * notice with a larger sample and prints it with each report type.
 */
#include "core/pub.h"
#include "support/program/program_folder.h"
#include "support/program/sample_notices.h"
#include "support/test_printers.h"
#include "viewer/print_records.h"
#include "viewer/solicitation_reports.h"

namespace tw::test {
namespace {

class PrintRecords : public ProgramFolder {
protected:
    PrintRecords()
    {
        // The older award is stored first, so a report that shows the newest first must have
        // sorted. The large quantity and prices are there to test columns too narrow for them.
        add_notice({
            .items = {{{"desc", "GASKET"}, {"nsn", "5330-01-000-0001"}, {"qty", 5}, {"unit", "EA"},
                          {"est_value", 10}, {"sol_text", "First text"}, {"picode_a12", "C"}},
                {{"desc", "VALVE"}, {"est_value", 9999999.25_dec}, {"sol_text", "Second text"}}},
            .history = {{{"trn_id_a13", 1}, {"date", QDate(2024, 1, 2)}, {"supplier", "OLDER"},
                            {"quantity", 12345}, {"unit", "EA"}, {"unit_price", 1.5_dec}},
                {{"trn_id_a13", 1}, {"date", QDate(2025, 1, 2)}, {"supplier", "NEWER"},
                    {"quantity", 12345678}, {"unit", "EA"}, {"unit_price", 123456.789_dec}}},
            .part_numbers = {{{"trn_id_a15", 1}, {"part_no", "G-1"}, {"mcage", "1ABC2"},
                {"mfg_name", "ACME"}}},
            .documents = {{{"trn_id_a16", 1}, {"ssdtyp_a16", "dwg"}, {"d_cage_a16", "19207"},
                {"dwg_no_a16", "77"}, {"docdte_a16", QDate(2001, 2, 3)}}},
        });
        // Opened only now, because the tables have to hold the rows that add_notice stored.
        notice = *open_notice_tables(pub.pub_ref_tab);
    }

    QString printed(const QString& type, const QString& order = "item no")
    {
        EXPECT_THAT(
            print_sol(notice, {ItemChoice::all, type, order}), completes(0, "Your report has been printed."));
        return printers.last_text();
    }

    NoticeTables notice;
    TestPrinters printers;
};

TEST_F(PrintRecords, TheRfqTextFollowsItsSettings)
{
    const QString part_numbers = "Manufacturer's Part Number       CAGE  Manufacturer's Name\r\n"
        + pad_right("G-1", 32) + " 1ABC2 " + pad_right("ACME", 30) + "\r\n";
    const QString text = rfq_text(RfqText::rfq_1, notice.items, notice);
    EXPECT_TRUE(text.startsWith(
        "NSN: 5330-01-000-0001 \r\nGASKET\r\n\r\n\r\n\r\n\r\nIAW DWG No 19207 77 Dtd 02/03/01 \r\n\r\n"
        + part_numbers + "\r\nAwd Date"))
        << text.toStdString();
    EXPECT_THAT(text, contains("OLDER              12,345 EA      1.500\r\n"));
    // 12345 is printed as 12,345, but the larger quantity gives up its commas rather than lose a
    // digit.
    EXPECT_THAT(text, contains("NEWER            12345678 EA 123456.789\r\n"));
    notice.history.append({{"trn_id_a13", 2}, {"contract", "SP0001"}, {"cage", "1ABC2"},
        {"supplier", "UNDATED"}, {"quantity", 1}, {"unit", "EA"}});
    // An award without a date must still be listed, directly below the heading.
    EXPECT_THAT(phs_to_text(notice.history, 2, 10),
        contains("Unit Price\r\n " + pad_right("SP0001", 16) + " 1ABC2 UNDATED "));

    for (const char* name : {"nsn_ok_x02", "chr_ok_x02", "iaw_ok_x02", "mcr_ok_x02"})
        putkey(name, "no");
    // The count is stored as text with blanks in front and must still be read as zero, which drops
    // the award history.
    putkey("ph_cnt_x02", "         0");
    EXPECT_EQ(rfq_text(RfqText::rfq_1, notice.items, notice), "GASKET\r\n");
    // This kind of text ignores the switches just set to "no": the stock number and the part
    // numbers still appear.
    EXPECT_EQ(rfq_text(RfqText::nsn_and_part_numbers, notice.items, notice),
        "NSN: 5330-01-000-0001\r\nGASKET\r\n" + part_numbers);
}

TEST_F(PrintRecords, TheShortTextIsABlockOfFixedLines)
{
    const Table lines = sol_to_a04_tab(notice, ItemChoice::current);
    // ASSERT, because the checks below reach for rows that must exist.
    ASSERT_EQ(lines.count(), 7);
    EXPECT_EQ(lines.text("r_line_a04"),
        "5330-01-000-0001 " + pad_right("GASKET", 49) + " PIC C:Critical Item-    # 1");
    EXPECT_EQ(lines.row_at(2).text("r_line_a04").indexOf(" P/N:G-1"), 50);
    // The quantity 12345678 has eight digits and its field seven places, so asterisks fill the
    // field; a cut number would pass for a real one.
    EXPECT_THAT(lines.row_at(5).text("r_line_a04"), contains("01/02/25 *******/EA   123456.789"));
}

TEST_F(PrintRecords, AnItemPrintsOnceWithItsAwardsNewestFirstAndNoNumberCut)
{
    const QString all = printed("all info including procurement history");
    // Two awards belong to this item, so a report that walked over the awards would print its text
    // twice.
    EXPECT_EQ(all.count("First text"), 1);
    EXPECT_EQ(all.count("Awarded"), 1);
    EXPECT_LT(all.indexOf("NEWER"), all.indexOf("OLDER"));
    EXPECT_THAT(all, contains("$123,456.789"));
    EXPECT_THAT(all, contains("$9,999,999.25"));
    EXPECT_EQ(printed("solicitation text only").count("First text"), 1);

    const QString summary = printed("item summary only", "value");
    const QString brief = printed("short text", "value");
    // By value the summary puts the dearer VALVE first. The short text is given the same order but
    // keeps that of the items.
    EXPECT_LT(summary.indexOf("VALVE"), summary.indexOf("GASKET"));
    EXPECT_LT(brief.indexOf("GASKET"), brief.indexOf("VALVE"));
    EXPECT_EQ(getkey("sol_report_name"), "short text");
}

TEST_F(PrintRecords, NothingPrintedIsNeverCalledPrinted)
{
    EXPECT_THAT(print_sol(notice, {ItemChoice::selected}),
        completes(2, "No item was chosen to print. Please review step 1"));
    EXPECT_THAT(print_sol(notice, {.type = "other"}), completes(2, "Unknown report <other>"));
    printers.accepts_prompt = false;
    // Turning down the printer prompt is no error, so the code is 0, but the text is a single
    // blank and claims no print.
    EXPECT_THAT(print_sol(notice, {.printer_setup = true}), completes(0, " "));
    printers.printers.clear();
    EXPECT_THAT(print_sol(notice, {}), completes(2, "No printer is installed."));
    // The report name is stored only by a print that took place; each call above ended before
    // that.
    EXPECT_EQ(getkey("sol_report_name"), "");
}

TEST_F(PrintRecords, EveryReportSetsASampleNotice)
{
    import_sample_notice(30, 102);
    // The fixture opened the tables before the sample was imported, so they are opened again.
    notice = *open_notice_tables(pub.pub_ref_tab);
    for (const auto& [name, value] : Values{{"coname_x01", "Harbor Fastener Supply"},
             {"addr1_x01", "18 Wharf Road"}, {"addr2_x01", "Salem, MA 01970"}, {"poc_x01", "Dana Reyes"},
             {"phone_x01", "978-555-0110"}, {"email_x01", "sales@harbor.example"}, {"mltiok_x02", "yes"}})
        putkey(name, value.text());
    for (const QString& type : report_types()) {
        EXPECT_THAT(printed(type), contains("Harbor Fastener Supply"));
        // A second page proves that the sample is long enough to test a page break in each report.
        EXPECT_THAT(printers.last_text(), contains("Page 2 of ")) << type.toStdString();
        printers.look("report " + type.left(10).remove('/'));
    }
}

} // namespace
} // namespace tw::test
