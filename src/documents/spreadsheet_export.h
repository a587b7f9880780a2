#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

struct SpreadsheetOptions {
    bool blank_for_zero = false;
    /// Where .xlsx is not to be had, writes the older workbook directly and puts more rows into it.
    bool fast = false;
};

/// Writes the table as a workbook, adding the extension. A table that is too long for one sheet goes into
/// numbered files. An earlier file is replaced only by a finished one.
Completion copy_view_to_excel(const Table& table, const Path& file, SpreadsheetOptions options = {});
/// The name of the file that `copy_view_to_excel` writes for the table, or "first to last" of its numbered
/// files: what a status text shows.
QString workbook_names(const Table& table, const Path& file, SpreadsheetOptions options = {});

/// One workbook in the format of the spreadsheet component, with that format's extension.
Completion view_to_excel(const Table& table, const Path& file, bool blank_for_zero = false);
/// One Excel 5.0 workbook, for which no component is needed.
Completion view_to_excel_ver5(const Table& table, const Path& file);

/// The name with the extension that the spreadsheet component writes. The failure carries it unchanged.
Result<Path> excel_filename_to_xls_version_filename(const Path& file);

} // namespace tw
