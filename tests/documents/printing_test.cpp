/*
 * Prints a one-row table through a report layout and checks where the output goes: to a file, a
 * preview, a prompt, a printer or a queue. The fixture replaces the system's printers with a list
 * of its own, whose jobs record what would have been printed. Printer names pass through
 * translation and selection before a report is made, so those steps are tested by themselves
 * first. pub_comp.extra tells the caller whether a report came out, 1 for yes and 0 for no.
 */
#include "documents/file_wait.h"
#include "documents/printers.h"
#include "documents/report_printing.h"
#include "platform/base/files.h"
#include "support/program/program_folder.h"
#include "support/test_printers.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

class Printing : public ProgramFolder {
protected:
    Printing()
    {
        // One local, one shared and one redirected printer; the redirected one carries a number
        // that can differ from day to day.
        office.printers = {
            {"Office Laser", "LPT1:"}, {R"(\\hub\Labels)", "Ne01:"}, {"Inkjet (redirected 7)", ""}};
        write_file(layout, "detail\n  : Part {part}");
        parts.append({{"part", "A-1"}});
    }

    TestPrinters office;
    Path layout = folder / "parts.layout";
    Table parts = Table::cursor({column::text("part", 10)});
};

TEST_F(Printing, ListsThePrintersUnderTheirOwnNames)
{
    const Table list = printers_to_cd0();
    EXPECT_EQ(list.text("prnprt_cd0"), "LPT1:");
    EXPECT_THAT(cd0_tab_to_combo_printer_name(list),
        ElementsAre("Office Laser", R"(\\hub\Labels)", "Inkjet (redirected 7)"));
}

TEST_F(Printing, AnUnknownPrinterFallsBackToTheDefault)
{
    EXPECT_TRUE(set_printer_to("Office Laser"));
    EXPECT_EQ(office.current(), "Office Laser");
    EXPECT_THAT(set_printer_to("Gone"),
        completes(1, "Printer 'Gone' is not installed. <SET PRINTER TO NAME \"Gone\"> failed."));
    // The failed choice does not keep Office Laser but leaves the empty name, which is the
    // default.
    EXPECT_EQ(office.current(), "");
    EXPECT_TRUE(set_printer_to(default_printer_entry));
}

TEST_F(Printing, FindsTodaysNameOfARedirectedPrinter)
{
    EXPECT_EQ(printer_name_translation("Inkjet (redirected 2)"), "Inkjet (redirected 7)");
    // Unchanged because there is no redirected Office Laser, because the number is missing, or
    // because no name stands before it.
    for (const char* unchanged : {"Office Laser (redirected 2)", "Inkjet ", "(redirected 7)"})
        EXPECT_EQ(printer_name_translation(unchanged), unchanged);
}

TEST_F(Printing, ChoosesTheFileThenThePreviewThenThePrompt)
{
    const Path pdf = folder / "parts.pdf";
    // The fields are the printer, the prompt, the preview, the queue and the file. With all but
    // the queue set, the file wins; without it the preview wins over the prompt.
    EXPECT_TRUE(table_to_report(parts, layout, {"Office Laser", true, true, {}, pdf}));
    EXPECT_THAT(output_of("pdftotext", {pdf.resolved(), "-"}), contains("Part A-1"));
    EXPECT_TRUE(table_to_report(parts, layout, {"Office Laser", true, true}));
    // An unknown printer does no harm here, as the user is about to choose one.
    EXPECT_TRUE(table_to_report(parts, layout, {"Gone", true, false}));
    EXPECT_THAT(table_to_report(parts, layout, {"Inkjet (redirected 2)"}).completion(),
        completes(0, "Print to 'Inkjet (redirected 7)' completed."));
    EXPECT_EQ(pub.pub_comp.extra, 1);

    // The report written to a file is no print job, so four calls leave three jobs.
    ASSERT_EQ(office.jobs.size(), 3);
    EXPECT_EQ(office.jobs[0].destination, ReportDestination::preview);
    EXPECT_EQ(office.jobs[1].destination, ReportDestination::printer_prompt);
    EXPECT_EQ(office.jobs[2].printer, "Inkjet (redirected 7)");
}

TEST_F(Printing, FailuresPrintNothing)
{
    EXPECT_THAT(
        table_to_report(parts, "none.layout", {"Office Laser"}).text(), contains("'none.layout' does not"));
    EXPECT_THAT(table_to_report(parts, layout, {"Gone"}).text(), contains("SET PRINTER TO NAME"));
    // Plays a user who cancels the printer prompt.
    office.accepts_prompt = false;
    EXPECT_THAT(table_to_report(parts, layout, {"Office Laser", true}).completion(),
        completes(1, "Request cancelled."));
    EXPECT_EQ(pub.pub_comp.extra, 0);
    // A page header this tall leaves no room on the page for the detail line.
    write_file(layout, "page header\n  space=800: x\ndetail\n  : {part}");
    EXPECT_EQ(table_to_report(parts, layout, {.printer = "Office Laser", .preview = true}).text(),
        "Preview failed: printer's page size is too small.  Select a different printer.");
    office.printers.clear();
    EXPECT_EQ(table_to_report(parts, layout, {default_printer_entry}).text(), no_printer_message);
    EXPECT_EQ(pub.pub_comp.extra, 0);
    EXPECT_TRUE(office.jobs.empty());
}

TEST_F(Printing, AQueuedJobLeavesACopyOfTheTable)
{
    const Table queue =
        Table::cursor({column::memo("tabnam_cw7"), column::memo("frmnam_cw7"), column::memo("prnnam_cw7"),
            column::integer("rowcnt_cw7"), column::flag("setupf_cw7"), column::flag("prevwf_cw7")});
    EXPECT_TRUE(table_to_report(parts, layout, {"Office Laser", false, true, queue}));
    EXPECT_EQ(queue.integer("rowcnt_cw7"), 1);
    EXPECT_TRUE(queue.flag("prevwf_cw7"));
    // The copy can be opened for exclusive use, so queueing has not left it open. Nothing is
    // printed until someone works through the queue.
    EXPECT_EQ(Table::open(queue.text("tabnam_cw7"), Access::exclusive).text("part"), "A-1");
    EXPECT_TRUE(office.jobs.empty());
}

TEST_F(Printing, WaitsForAFileAtDoublingIntervals)
{
    const TestClock clock;
    write_file("out.pdf", "");
    // An empty file counts as not found. The first wait is twice the 0.1 given, and seven waits
    // from 0.20 to 12.80 add up to 25.4 seconds. The eighth would be 25.60 and is cut to the 5
    // that remain after 25 whole seconds.
    EXPECT_THAT(wait_for_file("out.pdf", 30, 0.1_dec), completes(1, "'out.pdf' not found in 30 seconds."));
    ASSERT_EQ(dialogs.notices.size(), 8);
    EXPECT_THAT(dialogs.notices.front(), contains("Waiting 0.20 more"));
    EXPECT_EQ(dialogs.notices.back(),
        "Waiting 5.00 more seconds for 'out.pdf'.  size is 0 bytes after 25 of 30 seconds have elapsed.");

    write_file("out.pdf", "four");
    EXPECT_TRUE(filename_to_file_available_flag("out.pdf"));
    // On success the code is the size of the file, 4 bytes here.
    EXPECT_EQ(pub.pub_comp.code, 4);
}

} // namespace
} // namespace tw::test
