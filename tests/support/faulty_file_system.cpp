/*
 * Simulates, over the real file system, a disk that fills up, refuses or loses power. The file
 * system and the files it opens share one Disk, which counts calls and decides which fail. Names
 * and contents are each remembered twice, as they are now and as last synced; cut_power() rebuilds
 * the real files from the synced side. A file's sync() saves its content and sync_folder() saves
 * names, so a new file needs both to survive with its content, unless spared.
 */
#include "support/faulty_file_system.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

#include <cerrno>
#include <climits>

namespace tw::test {
namespace {

FileSystem real;

/// A file's content, under whichever name.
struct Content {
    // Stays open as long as the content is known: cut_power() still reads through it after the
    // file's name has been removed.
    std::unique_ptr<File> reader;
    QByteArray synced;
    // Set by cut_power(), so that a file still open from before fails on writing.
    bool is_lost = false;

    QByteArray current() const
    {
        QByteArray bytes(reader->size(), '\0');
        reader->read(0, bytes.data(), bytes.size());
        return bytes;
    }
};

/// What a name leads to now, and what it led to when its folder was last synced.
struct Name {
    std::shared_ptr<Content> current;
    std::shared_ptr<Content> synced;
};

// What is found on the disk counts as already synced. Null means that no file is there, and so
// that the name leads nowhere.
std::shared_ptr<Content> content_of(const Path& file)
{
    if (!file.is_file())
        return nullptr;
    auto content = std::make_shared<Content>(Content{real.open(file, OpenMode::read)});
    content->synced = content->current();
    return content;
}

} // namespace

struct FaultyFileSystem::Disk {
    int calls = 0;
    int changes = 0;
    int first_failing = INT_MAX;
    int last_failing = INT_MAX;
    std::optional<QString> refused;
    std::optional<QString> sync_refused;
    std::optional<qint64> free_space;
    bool honours_modes = false;
    bool has_failed = false;
    std::map<QString, Name> names;
    QStringList written;

    // Counts the call even with no fault set. After 10 calls, fail_once(3) sets both bounds to 13,
    // so the thirteenth alone fails; fail_from(3) leaves the upper bound open.
    bool next_fails() { return ++calls >= first_failing && calls <= last_failing; }

    [[noreturn]] void fail(const Path& path)
    {
        has_failed = true;
        throw full_disk(path);
    }

    /// In the words of the system, for a user who may not write there.
    void check_folder_of(const Path& path, const char* action) const
    {
        if (honours_modes && is_read_only(Path(path.resolved()).folder()))
            throw Error(
                ErrorNumber::file_failure, fmt("Cannot %1 '%2': %3.", action, path, qt_error_string(EACCES)));
    }

    void call(const Path& path, bool is_change = true)
    {
        changes += is_change;
        if (next_fails())
            fail(path);
    }

    // Has to be asked before a file is created, renamed or removed, as the first look records what
    // was there. References stay valid while names are added, since std::map does not move its
    // entries; rename() holds two at once.
    Name& name(const Path& file)
    {
        const auto [entry, is_new] = names.try_emplace(file.resolved());
        if (is_new)
            entry->second.current = entry->second.synced = content_of(file);
        return entry->second;
    }
};

namespace {

class FaultyFile final : public File {
public:
    // The content is fixed at opening, so it follows the file through renames. open() must have
    // filled in the name's current content by then.
    FaultyFile(std::shared_ptr<FaultyFileSystem::Disk> disk, const Path& path, std::unique_ptr<File> file)
        : disk_(std::move(disk)), path_(path), file_(std::move(file)), content_(disk_->name(path).current)
    {
    }

    qint64 size() const override { return file_->size(); }
    bool try_lock(Lock lock) override { return file_->try_lock(lock); }

    qint64 read(qint64 offset, char* data, qint64 size) const override
    {
        disk_->call(path_, false);
        return file_->read(offset, data, size);
    }

    void write(qint64 offset, QByteArrayView data) override
    {
        ++disk_->changes;
        // A refused write fails whole and is not counted as a call, so it does not shift a fault
        // set by number.
        if (content_->is_lost || (disk_->refused && path_.text().contains(*disk_->refused)))
            disk_->fail(path_);
        // The first failing call leaves half of its data, 5 bytes of 10; later ones under
        // fail_from() leave nothing.
        const bool fails = disk_->next_fails();
        // Once the disk is dead, nothing more reaches it.
        if (!fails || disk_->calls == disk_->first_failing)
            file_->write(offset, fails ? data.first(data.size() / 2) : data);
        if (fails)
            disk_->fail(path_);
        if (!disk_->written.contains(path_.name()))
            disk_->written << path_.name();
    }

    void resize(qint64 size) override
    {
        disk_->call(path_);
        file_->resize(size);
    }

    void sync() override
    {
        if (disk_->sync_refused && path_.text().contains(*disk_->sync_refused))
            disk_->fail(path_);
        disk_->call(path_);
        // Only the record is updated; the real file is not synced. A sync that fails never gets
        // here, so the earlier content is what a power cut brings back.
        content_->synced = content_->current();
    }

private:
    std::shared_ptr<FaultyFileSystem::Disk> disk_;
    Path path_;
    std::unique_ptr<File> file_;
    std::shared_ptr<Content> content_;
};

} // namespace

FaultyFileSystem::FaultyFileSystem() : disk_(std::make_shared<Disk>()) {}

FaultyFileSystem::~FaultyFileSystem()
{
    // Open files share the Disk and may outlive this object, so its faults are taken away here.
    mend();
}

void FaultyFileSystem::fail_once(int call)
{
    fail_from(call);
    disk_->last_failing = disk_->first_failing;
}

void FaultyFileSystem::fail_from(int call)
{
    disk_->has_failed = false;
    disk_->first_failing = disk_->calls + call;
    disk_->last_failing = INT_MAX;
}

void FaultyFileSystem::refuse_writes(const QString& piece)
{
    disk_->refused = piece;
}

void FaultyFileSystem::refuse_syncs(const QString& piece)
{
    disk_->sync_refused = piece;
}

void FaultyFileSystem::honour_read_only_folders()
{
    disk_->honours_modes = true;
}

void FaultyFileSystem::report_free_space(qint64 bytes)
{
    disk_->free_space = bytes;
}

void FaultyFileSystem::mend()
{
    disk_->first_failing = INT_MAX;
    disk_->refused.reset();
    disk_->sync_refused.reset();
    disk_->honours_modes = false;
    disk_->written.clear();
}

bool FaultyFileSystem::has_failed() const
{
    return disk_->has_failed;
}

int FaultyFileSystem::changes() const
{
    return disk_->changes;
}

QStringList FaultyFileSystem::written_files() const
{
    return disk_->written;
}

void FaultyFileSystem::cut_power(
    const std::function<bool(const Path&)>& is_lucky, const std::function<bool(const Path&)>& keeps_name)
{
    mend();
    // Emptying the map makes later use start afresh, with what is put back counting as synced.
    for (const auto& [text, name] : std::exchange(disk_->names, {})) {
        const Path file(text);
        if (name.current) {
            name.current->is_lost = true;
            real.remove(file);
        }
        const bool is_kept = (is_lucky && is_lucky(file.folder())) || (keeps_name && keeps_name(file));
        // Suppose 'a' is renamed to 'b' and the folder is not synced: without luck, 'a' is back
        // with its synced content and 'b' is what it was before. Null means that the name led
        // nowhere, and no file is made.
        const auto& content = is_kept ? name.current : name.synced;
        if (content && file.folder().exists())
            real.open(file, OpenMode::create)
                ->write(0, is_lucky && is_lucky(file) ? content->current() : content->synced);
    }
}

std::unique_ptr<File> FaultyFileSystem::open(const Path& path, OpenMode mode)
{
    disk_->call(path, mode != OpenMode::read && mode != OpenMode::update);
    if (mode != OpenMode::read && mode != OpenMode::update && !path.is_file())
        disk_->check_folder_of(path, "open");
    // Taken before the real open may create the file: a new name then has no synced content, and
    // vanishes in a power cut unless its folder is synced first.
    Name& name = disk_->name(path);
    auto file = real.open(path, mode);
    if (!name.current)
        name.current = content_of(path);
    return std::make_unique<FaultyFile>(disk_, path, std::move(file));
}

void FaultyFileSystem::rename(const Path& from, const Path& to)
{
    disk_->call(to);
    disk_->check_folder_of(to, "replace");
    Name& source = disk_->name(from);
    Name& target = disk_->name(to);
    real.rename(from, to);
    target.current = std::exchange(source.current, nullptr);
}

bool FaultyFileSystem::remove(const Path& path)
{
    disk_->call(path, path.exists());
    Name& name = disk_->name(path);
    const bool was_there = real.remove(path);
    name.current.reset();
    return was_there;
}

void FaultyFileSystem::make_folder(const Path& folder)
{
    disk_->call(folder, !folder.exists());
    real.make_folder(folder);
}

void FaultyFileSystem::sync_folder(const Path& folder)
{
    disk_->call(folder);
    const QString synced = Path(folder.resolved()).folder_text();
    // A removed name has no current content, so syncing its folder also makes the removal last.
    for (auto& [text, name] : disk_->names) {
        if (Path(text).folder().text() == synced)
            name.synced = name.current;
    }
}

qint64 FaultyFileSystem::free_space(const Path& folder)
{
    return disk_->free_space.value_or(real.free_space(folder));
}

} // namespace tw::test
