/*
 * Opens real files through the base `FileSystem` and wraps each in an `UnsyncedFile`. The wrapper
 * owns the real file and passes reads, writes, resizes and locks on to it, while `sync` returns at
 * once.
 */
#include "support/unsynced_file_system.h"

namespace tw::test {
namespace {

class UnsyncedFile : public File {
public:
    explicit UnsyncedFile(std::unique_ptr<File> real) : real_(std::move(real)) {}

    qint64 size() const override { return real_->size(); }
    qint64 read(qint64 offset, char* data, qint64 size) const override
    {
        return real_->read(offset, data, size);
    }
    void write(qint64 offset, QByteArrayView data) override { real_->write(offset, data); }
    void resize(qint64 size) override { real_->resize(size); }
    void sync() override {}
    bool try_lock(Lock lock) override { return real_->try_lock(lock); }

private:
    std::unique_ptr<File> real_;
};

} // namespace

std::unique_ptr<File> UnsyncedFileSystem::open(const Path& file, OpenMode mode)
{
    // The qualified name reaches the base class; a plain `open` would call itself without end.
    return std::make_unique<UnsyncedFile>(FileSystem::open(file, mode));
}

} // namespace tw::test
