#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

/// The values of the settings `bkutyp_x01` and `bkuscp_x01`, as the maintenance screen offers them.
inline const QStringList backup_schedules{"always on exit", "on request only", "prompt on exit",
    "every 2 hours", "every 4 hours", "every 6 hours", "every 8 hours", "every 24 hours"};
inline const QStringList backup_scopes{"complete", "partial", "ask each time"};

/// The scope to back up with, asking the user when the setting says so. A cancelled question carries "none".
Result<QString> bkuscp_to_bkuscp(const QString& scope);

/// Closes all stored data and writes a new archive, whose full name it returns. The archive gets that name,
/// and older ones are erased, only after it has been read back whole; a failure leaves nothing of it.
/// Tables outside the program folder fail the backup too, but then the archive of all the rest is kept.
Result<Path> twx_backup_function(int generations, const QString& scope);

/// Erases what a backup that was cut short left behind: the unfinished archive and the list table. Only
/// the program that holds the folder may call it.
void clear_unfinished_backup();

/// Runs the compressor once, for a file or a pattern.
Completion append_file_to_zip(const Path& compressor, const Path& archive, const Path& item);

/// An empty list table (code a10). It has a row for each item of a backup: the name or pattern `filnam_a10`,
/// the size `bsznum_a10` and the folder `folder_a10`. It is a work table unless a file is named.
Table build_a10(const Path& file = {});

} // namespace tw
