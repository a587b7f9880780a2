#pragma once

#include "platform/base/seam.h"
#include "platform/report/print_service.h"
#include "platform/report/report.h"

#include <QStringList>

namespace tw::test {

/// Stands in for the printers, the print dialog and the preview while it lives, and keeps what they were
/// given.
class TestPrinters : public PrintService {
public:
    struct Job {
        ReportDestination destination;
        /// Empty for the default printer.
        QString printer;
        /// `printout.write_pdf` gives a file to look at.
        Printout printout;

        /// All pages, parted by form feeds.
        QString text() const
        {
            QStringList pages;
            for (int page = 0; page < printout.page_count(); ++page)
                pages << printout.text(page);
            return pages.join("\n\f");
        }
    };

    std::vector<Printer> printers{{"Office Laser", "LPT1:"}};
    /// What the user does in the print dialog.
    bool accepts_prompt = true;
    std::vector<Job> jobs;

    /// The text of the latest job; empty when there was none.
    QString last_text() const { return jobs.empty() ? QString() : jobs.back().text(); }

    /// Saves the latest job as NAME.pdf when TARNWICK_SCREENSHOTS names a folder.
    void look(const QString& name) const
    {
        if (const Path folder = qEnvironmentVariable("TARNWICK_SCREENSHOTS"); folder.is_folder())
            jobs.back().printout.write_pdf(folder / (name + ".pdf"));
    }

    std::vector<Printer> installed() const override { return printers; }

    void print(const Printout& printout, const QString& printer) override
    {
        jobs.push_back({ReportDestination::printer, printer, printout});
    }

    bool ask_and_print(const Printout& printout, const QString& printer) override
    {
        if (accepts_prompt)
            jobs.push_back({ReportDestination::printer_prompt, printer, printout});
        return accepts_prompt;
    }

    void preview(const Printout& printout, const QString& printer) override
    {
        jobs.push_back({ReportDestination::preview, printer, printout});
    }

private:
    Substitute<PrintService> in_place_{*this};
};

} // namespace tw::test
