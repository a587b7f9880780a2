#pragma once

#include "platform/base/file_system.h"

#include <array>
#include <map>
#include <vector>

namespace tw {

/// Bytes and their place in a file.
struct Patch {
    qint64 offset = 0;
    QByteArray bytes;
};

/// What takes a file back to an earlier state.
struct FileUndo {
    Path file;
    qint64 size = 0;
    std::vector<Patch> patches;
};

/// A file read through a cache of fixed size, whose changes wait in memory until they are written out.
class CachedFile {
public:
    /// Without a file it lives in memory, and the path is only its name.
    explicit CachedFile(Path path, std::unique_ptr<File> file = {});

    const QString& name() const { return path_.text(); }
    qint64 size() const { return size_; }
    bool try_lock(File::Lock lock) { return !file_ || file_->try_lock(lock); }

    /// Valid until the next call. Zeros lie past the end.
    const char* view(qint64 offset, int size);
    QByteArray read(qint64 offset, qint64 size);
    void write(qint64 offset, QByteArrayView bytes);

    /// Keeps memory small by writing out changes that lie past the settled end, where no reader looks.
    void spill();

    // Changes reach the file in these steps. Up to `settle`, what is read stays the same even if one fails.

    bool is_changed() const { return !changed_.empty() || size_ != settled_size_; }
    FileUndo undo() const;
    void write_out();
    void sync();
    void settle();
    /// Drops the changes instead.
    void discard() noexcept;
    /// Cuts a settled file, if it is longer.
    void cut(qint64 size);

private:
    static constexpr int block_size = 4096;
    static constexpr int slot_count = 256;
    using Block = std::array<char, block_size>;
    using Blocks = std::map<qint64, Block>;

    const char* block(qint64 number);
    char* block_to_change(qint64 number);
    void load(qint64 number);
    void copy(qint64 offset, qint64 size, char* target);
    void write_from(Blocks::const_iterator first);
    void forget_from(Blocks::const_iterator first);

    Path path_;
    std::unique_ptr<File> file_;
    qint64 size_ = 0;
    qint64 settled_size_ = 0;
    Blocks changed_;
    size_t changed_after_spill_ = 0;
    bool has_spilled_ = false;

    /// Block n can lie only in slot n modulo the slot count.
    std::shared_ptr<char[]> slots_;
    std::array<qint64, slot_count> block_in_slot_;
    qint64 next_in_sequence_ = -1;
    std::string joined_;
};

} // namespace tw
