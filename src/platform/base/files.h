#pragma once

#include "platform/base/file_system.h"

#include <QDateTime>

#include <optional>
#include <vector>

// Whole files and folders. A failure throws an `Error` that names the file.
namespace tw {

QByteArray read_file(const Path& file);
/// Writes in place and does not sync: for work files.
void write_file(const Path& file, QByteArrayView content, OpenMode mode = OpenMode::create);
/// Whatever happens, the file holds either all of the old or all of the new content.
void replace_file(const Path& file, QByteArrayView content, OpenMode mode = OpenMode::create);
/// As safe as `replace_file`; a copy onto itself changes nothing.
void replace_with_copy(const Path& source, const Path& target);
/// False when there was no such file.
bool erase_file(const Path& file);
/// Erases a folder with all that is in it, never following a link.
void erase_folder(const Path& folder);
/// Judged by the file's mode bits and by whether its disk is mounted read-only, so that it holds for the
/// superuser too.
bool is_read_only(const Path& file);
/// The cause of a write that a full disk refused: "There is no room left on the disk of '<folder>'."
QString no_room_on_disk_of(const Path& folder);
/// Why the folder cannot take a file whatever its disk holds: "The folder '<folder>' does not exist." or "…
/// is read-only."; empty when it can.
QString folder_refusal(const Path& folder);
/// Why a writer that tells only that it failed could not write into the folder: it is missing or read-only,
/// or its disk has not a block left. Empty when it could have taken a file.
QString cause_in_folder(const Path& folder);
/// Why the file could not be written, in a sentence of its own: no room left on the disk, a folder that is
/// missing or read-only by its mode bits, or else the error's own message.
QString cause_of_unwritten(const Path& file, const Error& error);

struct FolderEntry {
    Path path;
    bool is_folder = false; ///< False for a link to a folder.
    bool is_link = false;
    qint64 size = 0;
    QDateTime created;
    QDateTime changed;
};

/// In name order, hidden entries included. A missing folder has none.
std::vector<FolderEntry> list_folder(const Path& folder);

/// A file that is written beside its target and takes the target's place in one step at `commit`.
/// Without that it is erased, and the target stays as it was.
class Replacement {
public:
    explicit Replacement(Path target, OpenMode mode = OpenMode::create);
    ~Replacement();

    /// Appends, through a buffer.
    void write(QByteArrayView data);
    /// For writing at any place.
    File& file();
    /// For a library that wants to write the file by name.
    const Path& path() const { return path_; }
    void commit();

private:
    void flush();

    Path target_;
    Path path_;
    std::unique_ptr<File> file_;
    QByteArray buffer_;
    bool committed_ = false;
};

} // namespace tw
