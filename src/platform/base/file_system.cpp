/*
 * Carries out file operations with POSIX calls and turns refusals into Error. FileSystem::open()
 * hands out a SystemFile, which owns its descriptor until destroyed and reads and writes at given
 * offsets, so no file position is shared. Failures go through refuse(), which chooses the error
 * number from the system's reason.
 */
#include "platform/base/file_system.h"

#include "platform/base/error.h"
#include "platform/base/seam.h"
#include "platform/base/text.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tw {
namespace {

constexpr qsizetype large_write = 512 * 1024;

// The default argument reads errno at the call, so a caller that does other work after the failure
// must save the reason first and pass it, as rename() does.
[[noreturn]] void refuse(const char* action, const Path& path, int reason = errno)
{
    if (reason == ENOENT)
        throw Error(ErrorNumber::file_missing, fmt("File '%1' does not exist.", path));
    if (reason == ENOSPC || reason == EDQUOT)
        throw full_disk(path);
    throw Error(ErrorNumber::file_failure, fmt("Cannot %1 '%2': %3.", action, path, qt_error_string(reason)));
}

QByteArray native(const Path& path)
{
    return QFile::encodeName(path.resolved());
}

class SystemFile final : public File {
public:
    // The path must be declared before the descriptor, whose initializer uses it. O_NONBLOCK keeps
    // the opening of a pipe for reading from waiting for a writer, and O_CLOEXEC keeps the
    // descriptor out of programs started later.
    SystemFile(Path path, int flags, mode_t permissions = 0)
        : path_(std::move(path)),
          descriptor_(::open(native(path_).constData(), flags | O_CLOEXEC | O_NONBLOCK, permissions))
    {
        if (descriptor_ < 0)
            refuse("open", path_);
    }
    ~SystemFile() override { ::close(descriptor_); }

    struct stat status() const
    {
        struct stat found;
        if (::fstat(descriptor_, &found) != 0)
            refuse("read", path_);
        return found;
    }

    qint64 size() const override { return status().st_size; }

    qint64 read(qint64 offset, char* data, qint64 size) const override
    {
        qint64 done = 0;
        while (done < size) {
            const ssize_t count = ::pread(descriptor_, data + done, size - done, offset + done);
            // Zero means the end of the file, the one case in which fewer bytes than asked are
            // returned.
            if (count == 0)
                break;
            if (count < 0 && errno != EINTR)
                refuse("read", path_);
            // An interrupted call gives -1, which counts as no progress, and the loop tries again.
            done += std::max<ssize_t>(count, 0);
        }
        return done;
    }

    void write(qint64 offset, QByteArrayView data) override
    {
        for (qint64 done = 0; done < data.size();) {
            const ssize_t count =
                ::pwrite(descriptor_, data.data() + done, data.size() - done, offset + done);
            if (count < 0 && errno != EINTR)
                refuse("write", path_);
            done += std::max<ssize_t>(count, 0);
        }
        // Only a hint: the disk starts on a large write now, which leaves less for a sync to wait for.
        if (data.size() >= large_write)
            ::sync_file_range(descriptor_, offset, data.size(), SYNC_FILE_RANGE_WRITE);
    }

    void resize(qint64 size) override
    {
        if (::ftruncate(descriptor_, size) != 0)
            refuse("write", path_);
    }

    void sync() override
    {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (::fdatasync(descriptor_) != 0 && errno != EINVAL)
            refuse("write", path_);
    }

    bool try_lock(Lock lock) override
    {
        // Does not wait: false means that the lock was not obtained, whatever the reason. The lock
        // belongs to this opening of the file, so a second SystemFile on the same file conflicts
        // with it even within one program.
        return ::flock(descriptor_, (lock == Lock::shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
    }

    void make_private()
    {
        if (::fchmod(descriptor_, 0600) != 0)
            refuse("protect", path_);
    }

private:
    Path path_;
    int descriptor_;
};

} // namespace

std::unique_ptr<File> FileSystem::open(const Path& path, OpenMode mode)
{
    // Read and update need an existing file. The creating modes empty one that exists, and fail if
    // the last part of the path is a symbolic link.
    const int flags = mode == OpenMode::read ? O_RDONLY
        : mode == OpenMode::update           ? O_RDWR
                                             : O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW;
    auto file = std::make_unique<SystemFile>(path, flags, mode == OpenMode::create_private ? 0600 : 0666);
    // Asked of the open descriptor, so the answer concerns the very file that was opened. Folders,
    // pipes and devices are turned away.
    if (!S_ISREG(file->status().st_mode))
        throw Error(ErrorNumber::file_failure, fmt("'%1' is not a file.", path));
    // The permissions given to open() count only for a new file; one that existed keeps its old
    // ones until this call.
    if (mode == OpenMode::create_private)
        file->make_private();
    return file;
}

void FileSystem::rename(const Path& from, const Path& to)
{
    if (::rename(native(from).constData(), native(to).constData()) != 0) {
        // Saved at once, because the exists() below may change errno.
        const int reason = errno;
        // The message names the target when the source is there, and otherwise the source, which
        // is then what is missing.
        refuse("replace", from.exists() ? to : from, reason);
    }
}

bool FileSystem::remove(const Path& path)
{
    if (::remove(native(path).constData()) == 0)
        return true;
    // A path that is already gone, or that leads through something other than a folder, is
    // reported as false and not as a failure.
    if (errno != ENOENT && errno != ENOTDIR)
        refuse("erase", path);
    return false;
}

void FileSystem::make_folder(const Path& folder)
{
    std::error_code failure;
    // A folder that already exists is no failure. The reason arrives in the error code, so it is
    // passed to refuse() in place of errno.
    std::filesystem::create_directories(native(folder).toStdString(), failure);
    if (failure)
        refuse("create", folder, failure.value());
}

void FileSystem::sync_folder(const Path& folder)
{
    // A new or renamed entry is sure to outlast a crash only once its folder is synced. The
    // temporary closes the folder again at the end of the statement, and an empty path stands for
    // the current folder.
    SystemFile(folder.is_empty() ? Path(".") : folder, O_RDONLY | O_DIRECTORY).sync();
}

Error full_disk(const Path& file, std::source_location where)
{
    return Error(ErrorNumber::disk_full, fmt("The disk is full: '%1' cannot be written.", file), where);
}

qint64 FileSystem::free_space(const Path& folder)
{
    struct statvfs disk;
    if (::statvfs(native(folder.is_empty() ? Path(".") : folder).constData(), &disk) != 0)
        refuse("read", folder);
    // f_bavail counts the blocks open to ordinary users, without the system's reserve, in units of
    // f_frsize. Both are widened before multiplying.
    return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
}

bool reports_full_disk(const QString& message)
{
    // In the words of the system, as outside programs pass them on, or in those of `full_disk`.
    return message.contains(qt_error_string(ENOSPC)) || message.contains(qt_error_string(EDQUOT))
        || message.contains("The disk is full");
}

FileSystem& file_system()
{
    // Never destroyed: tables that close as the program ends still write through it.
    static auto& real = *new FileSystem;
    return Substitute<FileSystem>::or_else(real);
}

} // namespace tw
