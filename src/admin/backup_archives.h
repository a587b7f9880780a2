#pragma once

#include "core/program_hooks.h"
#include "platform/zip/zip_archive.h"

// A backup archive is a ZIP file in the backup folder. Its members bear the full names that the files had,
// and the last of them is the list table, which lay in the program folder.

namespace tw {

inline const QString backup_extension = "twb";
inline const QString backup_list_name = "twx3bkup.dbf";

/// What an archive holds of the program folder that it was made from.
struct BackupContents {
    /// How the names of those members begin in the archive: "home/ann/Tarnwick/".
    QString folder;
    /// Named by their paths below that folder, the list table included.
    std::vector<ZipMember> files;
};

/// Reads only the archive's directory. Throws when that is damaged, or lacks the list table.
BackupContents backup_contents(const Path& archive);

/// The same, once every member has been read through and checked.
BackupContents tested_backup_contents(const Path& archive);

/// The archive that was changed last, among those that were finished.
std::optional<BackupArchive> get_latest_backup();

/// Leaves that many archives, the new one and the newest before it. With 0 generations all of them stay.
void erase_old_generations(int generations, const Path& new_archive);

} // namespace tw
