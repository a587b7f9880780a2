#pragma once

#include "platform/base/file_system.h"
#include "platform/base/seam.h"

#include <QStringList>

#include <functional>

namespace tw::test {

/// The real file system, with faults on demand, for as long as it lives. It sees only the files opened
/// meanwhile. A write that fails has written its first half.
///
///     for (int call = 1; has_failed; ++call) {
///         FaultyFileSystem disk;
///         disk.fail_from(call);
///         ...                      // the work; then close what it opened
///         has_failed = disk.has_failed();
///         disk.cut_power();        // and now look at what is left
///     }
class FaultyFileSystem : public FileSystem {
public:
    FaultyFileSystem();
    ~FaultyFileSystem() override;

    /// That call from now on, counting from 1, fails; the others work.
    void fail_once(int call);
    /// That call fails, and all after it.
    void fail_from(int call);
    /// Every write to a file whose name holds the piece fails, as on a full disk.
    void refuse_writes(const QString& piece = {});
    /// Every sync of a file whose name holds the piece fails, as where a program of its own has written to
    /// it, past this disk, and the data reaches a full one.
    void refuse_syncs(const QString& piece);
    /// Makes, replaces and removes files only in folders whose mode bits let their owner write, as the system
    /// does for anyone but the superuser, who runs the tests; the others fail as the system refuses them.
    void honour_read_only_folders();
    /// What the disk is to say that it has left; the real figure otherwise.
    void report_free_space(qint64 bytes);
    /// No more faults, and a new list of the files written.
    void mend();
    bool has_failed() const;
    /// How many calls have changed or synced something.
    int changes() const;
    /// The names of the files written to since it was made or mended, each once, in the order of their first
    /// write.
    QStringList written_files() const;

    /// Takes away what was not synced, and mends. `is_lucky` may spare a file's content, or a folder's names;
    /// `keeps_name` may spare one name whose folder's others are lost, as a disk that writes the changes of a
    /// folder out of order may. Files that were open can no longer be used.
    void cut_power(const std::function<bool(const Path&)>& is_lucky = {},
        const std::function<bool(const Path&)>& keeps_name = {});

    std::unique_ptr<File> open(const Path& file, OpenMode mode) override;
    void rename(const Path& from, const Path& to) override;
    bool remove(const Path& path) override;
    void make_folder(const Path& folder) override;
    void sync_folder(const Path& folder) override;
    qint64 free_space(const Path& folder) override;

    struct Disk;

private:
    std::shared_ptr<Disk> disk_;
    Substitute<FileSystem> in_place_{*this};
};

} // namespace tw::test
