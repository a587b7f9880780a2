#pragma once

#include "platform/table/records.h"

// The files of one table on the disk: opening, replacing and erasing them together.
namespace tw {

/// With ".dbf" when it has no extension.
Path table_file_of(const Path& name);
Path memo_file_of(const Path& table);
Path index_file_of(const Path& table);

bool is_writable(const Path& file);
Records open_records(const Path& table, OpenMode mode, File::Lock lock);
/// Throws when another process has the table open.
void require_unlocked(const Path& table);
/// Erases its index file and any staged files, before another table takes its place.
void erase_derived_files(const Path& table);

/// False when there was no table file.
bool erase_file_set(const Path& table);

/// A table's new files, which are filled beside the old ones and take their place together, or not at all.
class StagedFiles {
public:
    StagedFiles(Path table, DbfHeader header, bool is_durable);
    ~StagedFiles();

    Records& records() { return *records_; }
    /// When this throws and `is_in_place`, the next opening does what was left to do.
    void put_in_place();
    bool is_in_place() const { return is_in_place_; }

private:
    void sync_names() const;

    Path table_;
    bool is_durable_;
    bool is_in_place_ = false;
    std::optional<Records> records_;
};

} // namespace tw
