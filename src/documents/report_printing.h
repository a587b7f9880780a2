#pragma once

#include "core/completion.h"
#include "platform/report/report.h"

namespace tw {

/// The file of a layout that is delivered with the program, such as "sol_rpt1".
Path report_layout(const QString& name);

/// The preview wins over the printer prompt.
ReportDestination report_destination(bool preview, bool printer_prompt);

struct PrintRequest {
    QString printer;
    bool printer_prompt = false;
    bool preview = false;
    /// A print queue (table code cw7). When it is open, the job is added to it and nothing is printed.
    Table queue;
    /// A PDF file to print to.
    Path output_file;
};

/// Prints or queues the table, and returns the number of pages printed.
Result<int> table_to_report(const Table& table, const Path& layout, const PrintRequest& request);

} // namespace tw
