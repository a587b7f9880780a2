#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// Opening, inspecting, copying and removing tables. A failure throws unless it says otherwise.
namespace tw {

/// Opens under a new session name, unless an alias is given.
Table open_table(const Path& file, Access access = Access::shared, const QString& alias = {});
/// Opens under the file's own base name.
Table open_tab(const Path& file, Access access = Access::shared);
/// The statement with which a script would open the table.
QString format_open_command(const Path& file, Access access = Access::shared, const QString& alias = {});

/// Closes it for every handle. False when it was not open; never fails.
bool close_view(Table table);
/// Closes it and erases its table, memo and index files. False when it was not open; never fails.
bool purge_table(Table table);

/// These two match the whole name, in any letter case.
bool is_field_in_view(const Table& table, const QString& field);
bool is_tag(const Table& table, const QString& tag);
/// Builds the tag unless the table has one of that name. The key is the tag's name when not given.
void add_tag(
    Table table, const QString& tag, const QString& key = {}, Direction direction = Direction::ascending);
/// To that record, or to the first row of the order when there is no such record.
void go_recno(Table table, int record_number);

// The index of a table whose tags the program defines itself is derived data, which can be made anew.

/// Before such a table is opened: a damaged index file is set aside, so that the opener builds the tags anew,
/// and is noted for the status line. True when it was damaged.
bool set_aside_damaged_index_of(const Path& table);
/// What the status line tells of the indexes set aside since the last `forget_damaged_indexes`; empty when
/// there were none.
QString damaged_indexes_text();
void forget_damaged_indexes();

// Copies of a view or table. Without a file name the copy is a work table in the temp folder, which goes with
// its last handle; a named file stays. The view's current row does not move.

Table view_to_table(const Table& view, const Path& file = {});
Table view_to_table_structure(const Table& view, const Path& file = {});
void append_view_to_table(const Table& view, Table table);

enum class Commit { add, update, purge };

/// Stores what is pending for the view's current row; `purge` marks the row deleted first. A refusal gives
/// code -1 with the caller's reference in the text, and drops the pending changes.
Completion commit_view_record(Table view, Commit operation, const QString& reference);
/// The same by the operation's name; an unknown one gives code 1 and drops the pending changes.
Completion commit_view_record(Table view, const QString& operation, const QString& reference);

} // namespace tw
