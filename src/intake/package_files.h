#pragma once

#include "platform/table/table.h"

// A release package is a ZIP archive. Its control table lists members with their sizes; its new-notice table
// (code a11), when it has one, holds a row of the notice table for each notice that it brings.
namespace tw {

/// The names of those two tables, as the settings give them.
QString release_control_name();
QString new_notice_name();

/// A row of the control table.
struct ListedFile {
    /// In upper case.
    QString name;
    Decimal size;
};

/// In stored order, without the rows that name nothing.
std::vector<ListedFile> listed_files(const Table& control);

/// An empty control table "release.dbf" in place of any in the folder, open exclusively.
Table release(const Path& folder = {});
/// Adds sample rows to a control table.
void add_sample_files(Table& control);

/// Whether the file is to take the place of the one that has its name without the closing "_".
bool is_replacement(const Path& file);

/// One of a new notice's tables.
struct ArrivingTable {
    /// Base names: the one in the package, and the one under which readers look for it.
    QString delivered;
    QString filed;
    /// Makes it empty, for the two tables that a package may leave out.
    void (*make_empty)(const QString& name, const Path& folder) = nullptr;
};

/// For a row of the new-notice table.
std::vector<ArrivingTable> arriving_tables(const Fields& new_notice);

/// The extensions of a table's index and memo files.
inline const QStringList companion_extensions{"cdx", "fpt"};
/// Whether it is called like a table, index or memo file.
bool is_table_file(const Path& file);

/// When the table folder is the program folder itself, new notices' tables wait here for the merge, so that
/// they take the place of stored ones only once the user has agreed.
Path waiting_folder();
/// Where an unpacked member lies: in the program folder, unless it waits.
Path unpacked_file(const QString& name);

/// Replaces the target in one step, even on another disk.
void move_file(const Path& source, const Path& target);

} // namespace tw
