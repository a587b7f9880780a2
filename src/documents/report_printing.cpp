/*
 * Prints a table through a report layout, to a printer, a preview or a PDF file, or adds it to a
 * print queue as a job. The printer name is translated first, so that both printing and queueing
 * use the present one. Then the layout file is checked, and an open queue decides between the two
 * ways. The page count and the completion travel back together in one result, and the count is
 * also left in `pub_comp`.
 */
#include "documents/report_printing.h"

#include "core/pub.h"
#include "core/table_access.h"
#include "core/temporary_names.h"
#include "documents/file_wait.h"
#include "documents/printers.h"

namespace tw {
namespace {

constexpr int output_wait_seconds = 30;

// The rows are copied to a file of their own, and the job names that file, not the caller's table.
void add_to_queue(const Table& table, const Path& layout, PrintRequest request)
{
    const Path file = client_path(".dbf");
    const int rows = view_to_table(table, file).record_count();
    request.queue.append(
        {{"tabnam_cw7", file.text()}, {"frmnam_cw7", layout.text()}, {"prnnam_cw7", request.printer},
            {"rowcnt_cw7", rows}, {"setupf_cw7", request.printer_prompt}, {"prevwf_cw7", request.preview}});
}

Completion failed_run(const Error& error, bool was_preview)
{
    // The error's number is kept as the code, and only the text about the band is replaced by one
    // that the user can act on.
    const int code = static_cast<int>(error.number());
    if (!error.message().contains("BAND IS TOO LARGE", Qt::CaseInsensitive))
        return {code, error.message()};
    return {code,
        fmt("%1 failed: printer's page size is too small.  Select a different printer.",
            was_preview ? "Preview" : "Print")};
}

Result<int> print(const Report& report, const PrintRequest& request)
{
    const bool to_file = !request.output_file.is_empty();
    const ReportDestination destination = report_destination(request.preview, request.printer_prompt);
    // With the prompt the user picks the printer, so none is set beforehand. Output to a file sets
    // it even then, and so does a preview, which wins over the prompt.
    if (to_file || destination != ReportDestination::printer_prompt) {
        if (const Completion chosen = set_printer_to(request.printer); !chosen)
            return chosen;
    }

    int pages = 0;
    const Attempt run = tolerate([&] {
        pages = to_file ? run_report_to_file(report, request.output_file) : run_report(report, destination);
    });
    // A run to a file is reported as "Print" even when a preview was asked for, since the file
    // takes precedence.
    if (!run)
        return failed_run(*run.error, request.preview && !to_file);
    // The page count goes back with the outcome of the wait, which can still be a failure after
    // the run itself went through.
    if (to_file)
        return {pages, wait_for_file(request.output_file, output_wait_seconds, 0.1_dec)};
    // Rows that print no page went to a print dialog that the user closed.
    if (pages == 0 && destination == ReportDestination::printer_prompt && !report.table.is_empty())
        return fail("Request cancelled.");
    return pages;
}

Result<int> print_or_queue(const Table& table, const Path& layout, const PrintRequest& request)
{
    if (!layout.is_file())
        return fail("Report layout '%1' does not exist.", layout);
    if (!request.queue)
        return print({layout, table}, request);
    add_to_queue(table, layout, request);
    return 0;
}

} // namespace

Path report_layout(const QString& name)
{
    return pub.pub_default_location / "reports" / (name + ".layout");
}

ReportDestination report_destination(bool preview, bool printer_prompt)
{
    if (preview)
        return ReportDestination::preview;
    return printer_prompt ? ReportDestination::printer_prompt : ReportDestination::printer;
}

Result<int> table_to_report(const Table& table, const Path& layout, const PrintRequest& request)
{
    PrintRequest translated = request;
    translated.printer = printer_name_translation(request.printer);
    Result<int> pages = print_or_queue(table, layout, translated);
    if (pages)
        pages = {*pages, succeed("Print to '%1' completed.", translated.printer)};
    // A failed request leaves 0 here, and so does a queued one.
    pub.pub_comp.extra = pages.value_or(0);
    return pages;
}

} // namespace tw
