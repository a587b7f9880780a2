/*
 * Reads, writes, copies, erases and lists whole files and folders, and puts the cause of a failed
 * write into a sentence. Content, removal and free space go through `file_system()`, while
 * listings and mode bits are asked of Qt directly. `replace_file` and `replace_with_copy` stand on
 * `Replacement`, which gathers data in a buffer, writes it to a neighbour of the target, and
 * renames that over the target at `commit`.
 */
#include "platform/base/files.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QDir>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace tw {
namespace {

constexpr qsizetype chunk_size = 256 * 1024;

} // namespace

QByteArray read_file(const Path& path)
{
    const auto file = file_system().open(path, OpenMode::read);
    QByteArray content(file->size(), Qt::Uninitialized);
    // The file may have become shorter since its size was asked; cutting to the count read drops
    // the bytes that were never filled.
    content.truncate(file->read(0, content.data(), content.size()));
    return content;
}

void write_file(const Path& file, QByteArrayView content, OpenMode mode)
{
    file_system().open(file, mode)->write(0, content);
}

void replace_file(const Path& file, QByteArrayView content, OpenMode mode)
{
    Replacement replacement(file, mode);
    replacement.write(content);
    replacement.commit();
}

void replace_with_copy(const Path& source, const Path& target)
{
    const auto from = file_system().open(source, OpenMode::read);
    Replacement copy(target);
    QByteArray chunk(chunk_size, Qt::Uninitialized);
    // A source of 600 KiB is read as 256, 256 and 88 KiB, and the next read gives 0 and ends the
    // loop. The target stays untouched until `commit`, so a copy onto itself still reads the old
    // content.
    for (qint64 done = 0, count; (count = from->read(done, chunk.data(), chunk.size())) > 0; done += count)
        copy.write({chunk.constData(), count});
    copy.commit();
}

bool erase_file(const Path& file)
{
    return file_system().remove(file);
}

void erase_folder(const Path& folder)
{
    // `list_folder` gives links inside the folder as no folders, but the folder handed in may be a
    // link itself. Then its entries are left alone and just the link goes.
    if (!QFileInfo(folder.resolved()).isSymLink()) {
        for (const FolderEntry& entry : list_folder(folder)) {
            if (entry.is_folder)
                erase_folder(entry.path);
            else
                erase_file(entry.path);
        }
    }
    file_system().remove(folder);
}

bool is_read_only(const Path& file)
{
    const QFileInfo info(file.resolved());
    if (!info.exists())
        return false;
    // The superuser may write where the mode bits forbid it, but not on a disk mounted read-only.
    struct statvfs disk {};
    const bool is_on_read_only_disk =
        ::statvfs(QFile::encodeName(info.absoluteFilePath()).constData(), &disk) == 0
        && (disk.f_flag & ST_RDONLY);
    // The owner's write bit counts whoever runs the program, so mode 0444 is read-only and 0644 is
    // not. When the disk cannot be asked, the bit alone decides.
    return !info.permission(QFile::WriteOwner) || is_on_read_only_disk;
}

QString no_room_on_disk_of(const Path& folder)
{
    return fmt("There is no room left on the disk of '%1'.", folder);
}

QString folder_refusal(const Path& folder)
{
    if (!folder.is_folder())
        return fmt("The folder '%1' does not exist.", folder);
    if (is_read_only(folder))
        return fmt("The folder '%1' is read-only.", folder);
    return {};
}

QString cause_in_folder(const Path& folder)
{
    // A file takes at least one block of the disk.
    constexpr qint64 block_bytes = 4096;
    if (const QString refused = folder_refusal(folder); !refused.isEmpty())
        return refused;
    // Starting with exactly one block makes a failed query count as room enough, so that no full
    // disk is reported on a guess.
    qint64 free = block_bytes;
    try {
        free = file_system().free_space(folder);
    } catch (const Error&) {
    }
    return free < block_bytes ? no_room_on_disk_of(folder) : QString();
}

QString cause_of_unwritten(const Path& file, const Error& error)
{
    const Path folder = file.folder();
    if (is_disk_full(error) || reports_full_disk(error.message()))
        return no_room_on_disk_of(folder);
    // A bare file name has an empty folder, which stands for the current one.
    const Path where = folder.is_empty() ? Path(".") : folder;
    if (where.is_folder() && is_read_only(file))
        return fmt("The file '%1' is read-only.", file);
    const QString refused = folder_refusal(where);
    return refused.isEmpty() ? error.message() : refused;
}

std::vector<FolderEntry> list_folder(const Path& folder)
{
    std::vector<FolderEntry> entries;
    // Qt takes an empty name for the current folder, so without this `erase_folder` of an empty
    // path would empty the working folder.
    if (folder.is_empty())
        return entries;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& info :
        QDir(folder.resolved()).entryInfoList(everything, QDir::Name | QDir::IgnoreCase)) {
        // A Path would read a backslash as a separator, and so lead somewhere else.
        if (info.fileName().contains('\\'))
            continue;
        const QDateTime changed = info.lastModified();
        const QDateTime created = info.birthTime();
        // Some disks keep no time of creation; the time of the last change then stands in for it.
        entries.push_back({folder / info.fileName(), info.isDir() && !info.isSymLink(), info.isSymLink(),
            info.size(), created.isValid() ? created : changed, changed});
    }
    return entries;
}

// The members are made in the order of their declaration, each from the one before. "/a/b.dbf" is
// written as "/a/b.dbf.partial", in the same folder and so on the same disk, as the rename needs.
Replacement::Replacement(Path target, OpenMode mode)
    : target_(std::move(target)),
      path_(target_.resolved() + ".partial"),
      file_(file_system().open(path_, mode))
{
}

Replacement::~Replacement()
{
    if (committed_)
        return;
    try {
        file_system().remove(path_);
    } catch (const Error&) {
        // The target is unharmed, and the next replacement writes over this one.
    }
}

void Replacement::write(QByteArrayView data)
{
    buffer_.append(data);
    if (buffer_.size() >= chunk_size)
        flush();
}

File& Replacement::file()
{
    // What was appended so far must be in the file before the caller writes at places of its own.
    flush();
    return *file_;
}

void Replacement::flush()
{
    if (buffer_.isEmpty())
        return;
    // The end is asked anew each time, since a user of `file()` may have moved it.
    file_->write(file_->size(), buffer_);
    buffer_.resize(0);
}

// The content is synced before the rename, or a power cut could leave the target's name on
// unfinished data. `committed_` is set before the folder is synced: if that last step throws, the
// target is already replaced and the destructor has nothing to remove.
void Replacement::commit()
{
    flush();
    // Opened afresh, because a library that was given the name may have put another file there.
    file_system().open(path_, OpenMode::update)->sync();
    file_system().rename(path_, target_);
    committed_ = true;
    file_system().sync_folder(target_.folder());
}

} // namespace tw
