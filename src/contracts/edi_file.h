#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

/// What the maker's server gets of a batch. Whatever its extension says, it is one uncompressed table.
inline const QString edi_file_name = "Invoice.twz";

/// The batch work table, on its first row: a row for each of the view's invoice lines, with its invoice and
/// then the terms, the due dates, the invoice's total and its discount. Fails when a total does not fit.
Result<Table> shipline_view_to_tab(const Table& shipline);

/// Writes the batch as `edi_file_name` in the program folder, and gives the number of its rows.
Result<int> write_edi_file(int idnk03);

} // namespace tw
