#pragma once

#include "platform/base/path.h"

#include <QSet>

namespace tw {

/// The base names, in upper case, of the tables that the notices name: stored ones, and those of a package
/// that is not imported yet. Needs the key store and the notice table open.
QSet<QString> tables_of_notices();

/// Erases the files with temporary names that lie directly in the folder, as far as it can. Those tables
/// stay, and so do award tables, whose names can have the same shape.
void erase_leftover_files(const Path& folder, const QSet<QString>& kept_tables);

} // namespace tw
