/*
 * Puts a Printout on paper or on the screen through Qt's printer classes. Printing, prompting and
 * previewing share one path: a QPrinter is made, set_up() fits it to the printout, and
 * paint_pages() draws on it. The chosen printer is merely a name kept in the service, and the
 * printing methods use the name they are passed.
 */
#include "platform/report/print_service.h"

#include "platform/base/error.h"
#include "platform/base/seam.h"
#include "platform/base/text.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace tw {
namespace {

/// On smaller paper the pages shrink, but not beyond reading.
constexpr double least_scale = 0.6;

void set_up(QPrinter& device, const Printout& printout, const QString& printer)
{
    if (!printer.isEmpty())
        device.setPrinterName(printer);
    // Qt takes the size upright and the turn separately, so a page of 792 by 612 goes in as 612 by
    // 792 with Landscape.
    const bool landscape = printout.paper.width() > printout.paper.height();
    device.setPageSize(QPageSize(landscape ? printout.paper.transposed() : printout.paper, QPageSize::Point));
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Puts the painter's origin at the paper's corner, from which a Printout measures, and not at
    // the corner of the printable area.
    device.setFullPage(true);
    device.setDocName(printout.title);
}

void paint_pages(const Printout& printout, QPrinter& device)
{
    const QSizeF paper = device.paperRect(QPrinter::Point).size();
    // The 1.0 keeps pages from growing on larger paper. A legal page (612 by 1008) on letter paper
    // (612 by 792) gets 792 / 1008, about 0.79, and is printed; below 0.6 the job is refused
    // before painting begins.
    const double scale =
        std::min({1.0, paper.width() / printout.paper.width(), paper.height() / printout.paper.height()});
    if (scale < least_scale)
        throw Error(ErrorNumber::bad_layout, "Band is too large to fit on the printer's page.");

    const Error refused(ErrorNumber::component, fmt("Unable to print to '%1'.", device.printerName()));
    QPainter painter;
    if (!painter.begin(&device))
        throw refused;
    // Makes the painter's unit the point, 72 to the inch. At 600 dots per inch and scale 1, a
    // point is about 8.33 dots.
    painter.scale(scale * device.logicalDpiX() / 72, scale * device.logicalDpiY() / 72);
    const QPageRanges chosen = device.pageRanges();
    bool is_first = true;
    for (int page = 0; page < printout.page_count(); ++page) {
        // No ranges means the whole printout. The ranges count from 1 and the loop from 0.
        if (!chosen.isEmpty() && !chosen.contains(page + 1))
            continue;
        // A new page is begun before each painted page but the first, so a choice of pages 3 to 5
        // does not start with a blank sheet.
        if (!std::exchange(is_first, false) && !device.newPage())
            throw refused;
        printout.paint(painter, page);
    }
    // Some failures show only when the job is closed, so the result of end() and the printer's
    // state both count.
    if (!painter.end() || device.printerState() == QPrinter::Error)
        throw refused;
}

} // namespace

std::vector<Printer> PrintService::installed() const
{
    std::vector<Printer> printers;
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        printers.push_back({printer.printerName(), printer.location()});
    return printers;
}

void PrintService::print(const Printout& printout, const QString& printer)
{
    QPrinter device(QPrinter::HighResolution);
    set_up(device, printout, printer);
    // For a printer that has gone away Qt falls back to a file without a word.
    if (device.outputFormat() != QPrinter::NativeFormat)
        throw Error(ErrorNumber::component, fmt("Printer '%1' is not available.", printer));
    paint_pages(printout, device);
}

bool PrintService::ask_and_print(const Printout& printout, const QString& printer)
{
    QPrinter device(QPrinter::HighResolution);
    set_up(device, printout, printer);
    // The dialog writes the user's choices into device, and paint_pages() reads the page ranges
    // from there.
    QPrintDialog dialog(&device, QApplication::activeWindow());
    dialog.setMinMax(1, printout.page_count());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paint_pages(printout, device);
    return true;
}

void PrintService::preview(const Printout& printout, const QString& printer)
{
    QPrinter device(QPrinter::HighResolution);
    set_up(device, printout, printer);
    QPrintPreviewDialog dialog(&device, QApplication::activeWindow());
    dialog.setWindowTitle(printout.title.isEmpty() ? "Print Preview" : "Print Preview - " + printout.title);
    // With 1920 by 1080 available, the bound gives 1100 by 1080 and the window becomes 990 by 972.
    dialog.resize(dialog.screen()->availableSize().boundedTo({1100, 1200}) * 0.9);

    // An error must not unwind through the dialog's event loop.
    std::optional<Error> failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
        try {
            // The signal can come several times while the window is open. Each painting starts
            // afresh, so what is thrown after closing is the failure of the last one.
            failure.reset();
            paint_pages(printout, *target);
        } catch (const Error& error) {
            failure = error;
        }
    });
    dialog.exec();
    if (failure)
        throw *failure;
}

void PrintService::make_current(const QString& printer)
{
    for (const Printer& candidate : installed()) {
        if (same_ignoring_case(candidate.name, printer)) {
            // Keeps the system's spelling of the name, not the caller's.
            current_ = candidate.name;
            return;
        }
    }
    throw Error(ErrorNumber::component, fmt("Printer '%1' is not installed.", printer));
}

PrintService& print_service()
{
    // Made on the first call and kept for the run, so that the current printer lasts from one
    // report to the next.
    static PrintService system;
    return Substitute<PrintService>::or_else(system);
}

} // namespace tw
