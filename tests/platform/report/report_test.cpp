/*
 * Lays out reports from small text layouts and checks the pages, the PDF, the printer jobs and the
 * preview. The fixture gathers rows in one table, writes the layout to a temporary folder and
 * composes it, so that most tests simply compare the text of the pages. Rows are added before the
 * report is made. The clock is a test clock, which keeps the printed date the same on every run.
 */
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "support/locations.h"
#include "support/test_printers.h"
#include "support/testing.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

namespace tw::test {
namespace {

class Reports : public testing::Test {
protected:
    // The defaults let a test name only what it is about: one piece at a price of 1 without notes.
    void add(
        int invoice, const QString& description, int qty = 1, Decimal price = 1, const QString& notes = {})
    {
        lines.append({{"invoice_no", invoice}, {"description", description}, {"qty", qty}, {"price", price},
            {"notes", notes}});
    }

    // Each call writes over the same trial.layout, so the file holds only the latest layout. The
    // name matters, as one faulty layout includes itself by it and the messages quote it.
    Report report(const QString& layout) const
    {
        write_file(folder / "trial.layout", layout.toUtf8());
        return {folder / "trial.layout", lines,
            {{"company", "Acme Supply"}, {"street", "1 Mill Rd"}, {"fax", ""}}};
    }

    // Joining the result with a form feed, as some tests do, makes a wrong page break show up as a
    // difference in the text.
    QStringList pages(const QString& layout) const
    {
        const Printout printout = compose(report(layout));
        QStringList texts;
        for (int page = 0; page < printout.page_count(); ++page)
            texts << printout.text(page);
        return texts;
    }

    // Gives an empty text when the layout composes without an error, so a check for a message then
    // fails.
    QString failure(const QString& layout) const
    {
        try {
            compose(report(layout));
        } catch (const Error& error) {
            return error.message();
        }
        return {};
    }

    // Takes the first fenced block of the documentation, so the example there is itself under
    // test. Another block placed before it would be taken instead.
    static QString documented_example()
    {
        return QString::fromUtf8(read_file(source_folder() / "docs/report-layouts.md")).section("```", 1, 1);
    }

    TempFolder folder;
    TestClock clock;
    // The price may be null, which the test of blank lines needs for its third row.
    Table lines = Table::cursor({column::integer("invoice_no"), column::text("description", 40),
        column::integer("qty"), column::number("price", 18, 4).or_null(), column::memo("notes")});
};

TEST_F(Reports, TheDocumentedExampleGroupsAndTotals)
{
    add(7, "Bolt", 1200, 1.5_dec, "Zinc plated");
    add(7, "Nut", 2, 0.255_dec);
    add(8, "Washer");
    // Each group restarts its line numbers and its total: 1200 × 1.50 = 1800.00 and 2 × 0.255 =
    // 0.51 make 1,800.51. Rows without notes leave no empty line, and both invoices share one
    // page.
    EXPECT_EQ(pages(documented_example()).join('\f'),
        "Acme Supply  Invoice Summary\n1 Mill Rd\n"
        "Invoice 7\nLine  Description  Quantity  Amount\n"
        "1  Bolt  1,200  $1,800.00\nZinc plated\n2  Nut  2  $0.51\nTotal of 2 lines  $1,800.51\n"
        "Invoice 8\nLine  Description  Quantity  Amount\n1  Washer  1  $1.00\nTotal of 1 lines  $1.00\n"
        "03/10/2026  Page 1 of 1");
}

TEST_F(Reports, AMemoFlowsOverPagesUnderRepeatedHeadingsIntoALetterSizePdf)
{
    QStringList words;
    // Every word is numbered, so a word that is lost, doubled or out of order at a page break can
    // be seen in the PDF's text.
    for (int word = 0; word < 2500; ++word)
        words << fmt("w%1.", word);
    add(7, "Bolt", 1, 1, words.join(' '));
    const Path pdf = folder / "trial.pdf";
    const int count = run_report_to_file(report(documented_example()), pdf);
    ASSERT_GT(count, 2);

    const QString last = pages(documented_example()).back();
    EXPECT_THAT(last, contains("Invoice 7 (continued)\nLine  Description  Quantity  Amount\nw"));
    EXPECT_THAT(last, contains(fmt("Page %1 of %1", count)));
    // Letter size in points, at 72 to the inch: 8.5 by 11 inches.
    EXPECT_THAT(output_of("pdfinfo", {pdf.resolved()}), contains("612 x 792"));
    const QStringList read = output_of("pdftotext", {"-layout", pdf.resolved(), "-"}).simplified().split(' ');
    // The pattern keeps only the numbered words and so drops the headings repeated on each page.
    EXPECT_EQ(read.filter(QRegularExpression(R"(^w\d)")), words);
}

TEST_F(Reports, EachDocumentNumbersItsOwnPages)
{
    // Seventy lines are more than one page holds, so the first invoice needs two.
    add(1, "a", 1, 1, QString("x\n").repeated(70));
    add(2, "b");
    // With new-document in the group's header, both the page number and the page count start again
    // for each invoice.
    const QStringList texts = pages("group invoice = invoice_no\n"
                                    "page header\n  : Invoice {invoice_no}, {page} of {pages}\n"
                                    "invoice header\n  new-document\n"
                                    "detail\n  : {description} // {notes}\n");
    ASSERT_EQ(texts.size(), 3);
    EXPECT_THAT(texts[0], contains("Invoice 1, 1 of 2\na\nx"));
    EXPECT_THAT(texts[1], contains("Invoice 1, 2 of 2\nx"));
    EXPECT_EQ(texts[2], "Invoice 2, 1 of 1\nb");
}

TEST_F(Reports, AHeaderIsNeverLeftAtTheFootOfAPage)
{
    for (int line = 0; line < 400; ++line)
        add(line / (3 + line / 100), "line");
    for (const QString& page : pages("group g = invoice_no\ng header\n  : head\ndetail\n  : {description}\n"))
        EXPECT_TRUE(page.endsWith("line"));
}

TEST_F(Reports, FieldsConditionsAndBlankLines)
{
    add(7, "Bolt", 5, 1234.5_dec);
    add(7, "Nut", 5, 0.1255_dec);
    lines.append({{"invoice_no", 8}, {"qty", 2}, {"price", Value()}});
    // With 2-3 decimals 0.1255 becomes 0.126, but 1234.5 keeps two. A row with only its fixed
    // label filled is dropped unless it is marked always. A total "per g" takes the quantity once
    // for each group, 5 + 2 = 7, against 5 + 5 + 2 = 12 for all rows. A number wider than its
    // column is still shown whole.
    const std::pair<QString, QString> cases[] = {
        {"detail\n : {price:2-3}", "1,234.50\n0.126\n0.00"},
        {"detail\n : Name | {description}", "Name  Bolt\nName  Nut"},
        {"detail\n always: Name | {description}", "Name  Bolt\nName  Nut\nName"},
        {"detail\n if description = 'a:b' OR qty = 2: {'x|y}'}", "x|y}"},
        {"detail\n : {qty}\n  | [bold if price > 1] dear", "5  dear\n5\n2"},
        {"group g = invoice_no\ntotal once = qty per g\ntotal all = qty\nreport header\n : {once} {all}",
            "7 12"},
        {"columns narrow = 30 right\nreport header\n narrow: ${price * 1000000:2}", "$1,234,500,000.00"},
    };
    for (const auto& [layout, text] : cases)
        EXPECT_EQ(pages(layout).join('\f'), text);
}

TEST_F(Reports, AFaultyLayoutNamesItsLine)
{
    // The long notes are for the last case, where a page header taller than the page leaves no
    // room for any detail.
    add(1, "a", 1, 1, QString("x\n").repeated(70));
    const std::pair<QString, QString> cases[] = {
        {"detail\n  bolt: x", "line 2: Unknown word 'bolt'."},
        {"item header", "line 1: Unknown group 'item'."},
        {"columns c = 40\ndetail\n  c: a | b", "line 3: The row has more cells than columns."},
        {"detail\n\n  : {nothing}", "trial.layout, line 3: "},
        {"let a = a + 1\ndetail\n  : {a}", "'a' is defined by itself."},
        {"include trial.layout", "The layout includes itself."},
        {"page header\n  : {notes}\ndetail\n  : a", "Band is too large"},
    };
    for (const auto& [layout, message] : cases)
        EXPECT_THAT(failure(layout), contains(message));
}

TEST_F(Reports, NothingIsClaimedWithoutAPrinterARowOrTheUsersConsent)
{
    add(1, "Bolt");
    add(2, "Nut");
    TestPrinters office;
    Report job = report("detail\n  : {description}");
    // Lets through only the second row, so the printed text shows that the filter is applied
    // before anything is laid out.
    job.filter = [](const Fields& row) { return row.integer("invoice_no") == 2; };
    EXPECT_EQ(run_report(job, ReportDestination::printer), 1);
    EXPECT_EQ(office.last_text(), "Nut");

    // A prompt that the user cancels gives 0 pages and no error, whereas having no printer at all
    // is an error.
    office.accepts_prompt = false;
    EXPECT_EQ(run_report(job, ReportDestination::printer_prompt), 0);
    office.printers.clear();
    EXPECT_EQ(error_of([&] { run_report(job, ReportDestination::printer); }), ErrorNumber::component);
    // With no row left the preview returns 0 at once; a window opened here would wait for a user.
    job.filter = [](const Fields&) { return false; };
    EXPECT_EQ(run_report(job, ReportDestination::preview), 0);
    // Only the first run printed, so none of the later ones may have added a job.
    EXPECT_EQ(office.jobs.size(), 1);
}

TEST_F(Reports, ThePreviewWindowShowsEveryPage)
{
    add(1, "a", 1, 1, QString("x\n").repeated(70));
    int shown = 0;
    // The preview blocks until its window is closed, so this is queued beforehand and runs inside
    // the window's own event loop. Rejecting the window is what lets run_report return.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        shown = window->findChild<QPrintPreviewWidget*>()->pageCount();
        window->reject();
    });
    // The returned count and the count in the window must agree: seventy lines on two pages.
    EXPECT_EQ(run_report(report("detail\n  : {notes}"), ReportDestination::preview), 2);
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace tw::test
