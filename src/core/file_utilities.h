#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// Whole files as Windows-1252 text, and copies. A copy is made beside its target and then takes its place, so
// a copy that fails leaves the target as it was.
namespace tw {

/// Throws when the file cannot be read.
QString filename_to_data(const Path& file);
/// Throws when the file cannot be written.
Completion string_to_text_file(const Path& file, const QString& text);
/// Writes to a new work file unless one is named. The name comes back after a failure too.
Result<Path> data_to_file(const QString& data, const Path& file = {});
/// -1 when the file cannot be opened.
qint64 file_name_to_size(const Path& file);

/// Whether it is a file that must be neither erased nor replaced: read-only, or held open as a table is.
bool is_locked_file(const Path& file);

Completion copy_file_to(const Path& source, const Path& target);
/// Up to ten tries, with a notice and a growing wait after each failure: 192.5 seconds in all.
Completion copy_file_wait_retry(const Path& source, const Path& target, bool stop_when_locked = false);
/// A retrying copy to a new work file with the source's extension.
Result<Path> copy_file_to_local_filename(const Path& source);
/// One plain copy, to such a work file unless a target is named.
Result<Path> copy_file(const Path& source, const Path& target = {});

/// A new, empty table: in the named file, which stays, or else a work table.
Table work_table_or_file(const Layout& layout, const Path& file);
/// Two such tables that list files to copy (table codes cuw and cyw).
Table build_cuw_tab(const Path& file = {});
Table build_cyw_tab(const Path& file = {});

} // namespace tw
