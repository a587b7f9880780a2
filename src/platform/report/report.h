#pragma once

#include "platform/report/printout.h"
#include "platform/table/table.h"

namespace tw {

/// What a layout is run over. docs/report-layouts.md describes the layout files.
struct Report {
    Path layout;
    /// Printed in its current order; its current row stays.
    Table table;
    /// Named values that the layout reads like columns.
    Values parameters;
    /// Chooses the rows; all of them when not given.
    RowTest filter;
};

enum class ReportDestination { printer, printer_prompt, preview };

/// The message of the `Error` for printing on a computer that has no printer.
inline constexpr char no_printer_message[] = "No printer is installed.";

/// Sets the report into pages; it has none when no row is chosen. Throws for a faulty layout, naming the
/// line.
Printout compose(const Report& report);

/// Returns the number of pages, which is 0 when there is nothing to print or the user cancels the prompt.
/// The printer is the print service's current one. Every failure throws.
int run_report(const Report& report, ReportDestination destination);
int run_report_to_file(const Report& report, const Path& pdf_file);

} // namespace tw
