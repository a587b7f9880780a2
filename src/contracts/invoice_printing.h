#pragma once

#include "core/completion.h"
#include "platform/report/report.h"

namespace tw {

enum class InvoiceReport { summary, detail };

/// Prints or previews a batch's invoices. The text is empty unless something was printed or went wrong.
Completion print_invoices(int idnk03, InvoiceReport report, ReportDestination destination);

} // namespace tw
