#pragma once

#include "platform/base/path.h"

#include <QSet>

#include <optional>

namespace tw {

/// The base names, in upper case, of the tables that the notices name: stored ones, and those of a package
/// that is not imported yet. Needs the key store open; reads the notice table's file when start-up has not
/// opened it yet, and gives nothing when that cannot be read.
std::optional<QSet<QString>> tables_of_notices();

/// The program folder followed by the setting "active notice filename", or by "notices.dbf" when that is not
/// set.
Path notice_table_file();

/// Erases the files with temporary names that lie directly in the folder, as far as it can. Those tables
/// stay, and so do award tables, whose names can have the same shape.
void erase_leftover_files(const Path& folder, const QSet<QString>& kept_tables);

} // namespace tw
