#pragma once

#include "documents/grid_cursor.h"

// What the buttons of the quote screens do. `lines` is a cursor from `getqtb_v`.
namespace tw {

/// Takes the current one of the lines through quote entry again, with its item from the notice store.
Completion update_quote(const Table& lines);

/// Completes the quote file that holds the line, unless it is complete, and sends it.
Completion upload_file_of(const Fields& line);

/// Numbered like the options of the print page.
enum class QuoteChoice { all = 1, current, all_but_current };

struct QuotePrintRequest {
    QuoteChoice choice = QuoteChoice::current;
    /// The column to print in the order of.
    QString sorted_by;
    bool preview = false;
    bool printer_setup = false;
};

/// `announce` is told, once nothing stands against printing, what is about to happen.
Completion print_quotes(const Table& lines, const QuotePrintRequest& request,
    const std::function<void(const QString&)>& announce);

/// Writes the columns as a workbook on the desktop, named "Quotes-", the date and any reference.
Completion export_quotes(
    const Table& lines, const std::vector<ShownColumn>& columns, QDate date, const QString& reference = {});

} // namespace tw
