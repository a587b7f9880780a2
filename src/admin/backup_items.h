#pragma once

#include "platform/base/files.h"

namespace tw {

/// What one run of the compressor adds to a backup.
struct BackupItem {
    /// A file, or a folder followed by a pattern such as "*.*".
    Path name;
    /// The files that it stands for.
    std::vector<FolderEntry> files;
    /// 0 for a pattern.
    qint64 size = 0;
};

/// Picks the database set out of the program folder: the contract database, the quote tables, the notice
/// table, the key store and, for a complete backup, the notices' own tables.
class BackupSelection {
public:
    /// Needs the key store open.
    explicit BackupSelection(bool is_complete);

    /// Needs every table closed, since one may write its index only then.
    std::vector<BackupItem> items() const;

    /// A part of the set that the settings put outside the program folder, where no restore could place it.
    std::optional<Path> item_out_of_reach() const;

private:
    void add_items_of(const Path& folder, std::vector<BackupItem>& items) const;
    bool takes_file(const Path& file) const;
    bool takes_folder(const Path& folder) const;

    bool is_complete_;
    Path table_folder_;
    Path notice_table_;
    /// The key store and the notice table, by their paths below the program folder, without extensions.
    QStringList named_tables_;
};

/// The path as it lies below the program folder, in upper case; it begins with ".." when it lies elsewhere.
QString below_program_folder(const Path& path);

} // namespace tw
