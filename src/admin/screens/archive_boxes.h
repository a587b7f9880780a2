#pragma once

#include "core/program_hooks.h"
#include "forms/form.h"

namespace tw {

/// The name and the time of a backup archive, as both maintenance pages show them.
class ArchiveBoxes {
public:
    Item form() const { return Form{file_, time_}; }

    /// Both are empty when there is none.
    void show(const std::optional<BackupArchive>& archive);
    const std::optional<BackupArchive>& archive() const { return archive_; }

private:
    static TextBox box(const QString& caption);

    std::optional<BackupArchive> archive_;
    TextBox file_ = box("Most recent backup file");
    TextBox time_ = box("Most recent backup date").chars(24);
};

} // namespace tw
