/*
 * Composes a report and sends its pages to the printer, the prompt, the preview or a PDF file. The
 * first three go through the print service; the file needs neither the service nor a printer.
 */
#include "platform/report/report.h"

#include "platform/base/error.h"
#include "platform/report/print_service.h"

namespace tw {

int run_report(const Report& report, ReportDestination destination)
{
    PrintService& service = print_service();
    // Checked before composing, so a computer without a printer is reported even when no row would
    // be chosen.
    if (destination != ReportDestination::preview && service.installed().empty())
        throw Error(ErrorNumber::component, no_printer_message);

    const Printout printout = compose(report);
    if (printout.pages.empty())
        return 0;
    if (destination == ReportDestination::preview)
        service.preview(printout, service.current());
    else if (destination == ReportDestination::printer)
        service.print(printout, service.current());
    else if (!service.ask_and_print(printout, service.current()))
        return 0;
    return printout.page_count();
}

int run_report_to_file(const Report& report, const Path& pdf_file)
{
    const Printout printout = compose(report);
    printout.write_pdf(pdf_file);
    return printout.page_count();
}

} // namespace tw
