/*
 * Counts down over writes, resizes, renames and removals of existing files, and kills the process
 * at a chosen one, so that a test can examine what a crash leaves. Opened files are wrapped, so
 * that their changes draw on the same counter.
 */
#pragma once

#include "platform/base/file_system.h"

#include <csignal>

namespace tw::test {

/// Kills the process just before its n-th change to a file or folder.
class FatalFileSystem : public FileSystem {
public:
    explicit FatalFileSystem(int fatal_step) : steps_left_(fatal_step) {}

private:
    struct WatchedFile : File {
        WatchedFile(FatalFileSystem& owner, std::unique_ptr<File> file) : owner(owner), file(std::move(file))
        {
        }
        qint64 size() const override { return file->size(); }
        qint64 read(qint64 offset, char* data, qint64 size) const override
        {
            return file->read(offset, data, size);
        }
        void write(qint64 offset, QByteArrayView data) override { owner.step(), file->write(offset, data); }
        void resize(qint64 size) override { owner.step(), file->resize(size); }
        // A killed process loses nothing it has already handed to the system, so syncing makes no
        // difference here.
        void sync() override {}
        bool try_lock(Lock lock) override { return file->try_lock(lock); }

        FatalFileSystem& owner;
        std::unique_ptr<File> file;
    };

    // Called before the change is made, so a count of 1 stops the very first one. SIGKILL cannot
    // be caught, so no destructor runs to tidy up.
    void step()
    {
        if (--steps_left_ == 0)
            ::raise(SIGKILL);
    }

    std::unique_ptr<File> open(const Path& file, OpenMode mode) override
    {
        return std::make_unique<WatchedFile>(*this, FileSystem::open(file, mode));
    }
    void rename(const Path& from, const Path& to) override { step(), FileSystem::rename(from, to); }
    bool remove(const Path& path) override { return path.exists() && (step(), FileSystem::remove(path)); }
    void sync_folder(const Path&) override {}

    int steps_left_;
};

} // namespace tw::test
