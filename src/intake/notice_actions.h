#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

// What the buttons of the two main screens do. Each outcome is for the status line. After an import the
// notice table is newest first, with its first row current.
namespace tw {

/// Told what is about to happen, for the status line.
using Progress = std::function<void(const QString& text)>;

/// Orders the notice table by date, descending, and goes to its first row.
void show_newest_first();

enum class DownloadMode { all_new, one_new };

/// "Download Notices". It stops at the first file that fails; those before it stay imported.
Completion download_notices(DownloadMode mode, const Progress& progress = {});

inline const QString package_name = "Tarnwick.twz";

/// "Import Notice": takes `package_name` from the import folder, or else lets the user pick a file.
/// A package that was taken without asking and is not let in is renamed, so that the next import asks.
Completion import_notice();
/// Imports a package from disk and erases it. After a success its folder is the import folder.
Completion process_import_file(const Path& package);
/// Stores the file's folder as the import folder, and returns it.
Path fqftodir(const Path& file);

/// "Purge Notice", for the notice table's current row, which stays in the table marked deleted until that is
/// packed. `confirm_purge` is given the reference, unless the user has switched the question off.
Completion purge_current_notice(const std::function<bool(const QString& reference)>& confirm_purge);
/// False once the user has switched the question off.
bool should_confirm_purge();
/// Stores "yes" to ask before a purge, or "no".
void purefcfm(const QString& value);

} // namespace tw
