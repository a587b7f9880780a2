#pragma once

#include "platform/base/error.h"
#include "platform/base/path.h"

#include <memory>

namespace tw {

/// An open file. Every failure throws an `Error` that names it.
class File {
public:
    enum class Lock { shared, exclusive };

    virtual ~File() = default;

    virtual qint64 size() const = 0;
    /// Returns how much was read, which is less than `size` only at the end of the file.
    virtual qint64 read(qint64 offset, char* data, qint64 size) const = 0;
    virtual void write(qint64 offset, QByteArrayView data) = 0;
    virtual void resize(qint64 size) = 0;
    /// Returns when the content would survive a power cut. A new file's name needs `sync_folder` too.
    virtual void sync() = 0;
    /// False when another opening, here or in another process, stands against it. Ends with the opening.
    virtual bool try_lock(Lock lock) = 0;
};

enum class OpenMode {
    read,
    update,
    /// Makes the file, or empties the one that is there. Never writes through a link.
    create,
    /// The same, readable by the user alone.
    create_private,
};

/// The calls that change stored data: the one seam where tests inject faults, with `Substitute<FileSystem>`.
/// Most code wants the functions of files.h, which stand on it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> open(const Path& file, OpenMode mode);
    /// Replaces the target in one step. Both lie on one disk.
    virtual void rename(const Path& from, const Path& to);
    /// Removes a file, a link or an empty folder. False when there was none.
    virtual bool remove(const Path& path);
    /// Makes the folder and those above it; one that exists is no failure.
    virtual void make_folder(const Path& folder);
    /// Returns when the names in the folder would survive a power cut.
    virtual void sync_folder(const Path& folder);
    /// The bytes that may still be written on the disk that holds the folder, which must exist.
    virtual qint64 free_space(const Path& folder);
};

/// Whether the message of an `Error` says that a write failed for want of room on the disk.
bool reports_full_disk(const QString& message);

FileSystem& file_system();

/// The failure of a write for want of room, or of the user's share of it, on the disk of that file.
Error full_disk(const Path& file, std::source_location where = std::source_location::current());

} // namespace tw
