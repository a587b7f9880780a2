/*
 * Finds the files that make up a table, opens and erases them together, and replaces them through
 * staged copies. StagedFiles builds the new table beside the old one, and put_in_place renames it
 * over. If that is cut short, finish_staged tells from the staged files that are left whether to
 * complete the change or drop it; it runs when a table with memos is opened and before new files
 * are staged.
 */
#include "platform/table/file_set.h"

#include "platform/base/files.h"
#include "platform/table/failures.h"

#include <QFileInfo>

// Two files cannot be renamed in one step, so the table file's rename decides for both. Its staged file is
// made first and erased last: a staged memo file without one belongs to the table that is in place.
namespace tw {
namespace {

Path staged(const Path& file)
{
    return file.text() + ".staged";
}

void drop_staged(const Path& table)
{
    // The memo file goes first, and its removal is synced before the table file is erased.
    // Otherwise a crash could leave a staged memo file alone, which finish_staged would move over
    // the good one.
    if (erase_file(staged(memo_file_of(table))))
        file_system().sync_folder(table.folder());
    erase_file(staged(table));
}

void finish_staged(const Path& table)
{
    const Path memos = memo_file_of(table);
    if (!staged(memos).exists())
        return;
    // With both staged files there, the table was not yet renamed, so the old one stands and both
    // are dropped. A staged memo file alone means that the new table is in place and lacks only
    // its memos.
    if (staged(table).exists())
        return drop_staged(table);
    file_system().rename(staged(memos), memos);
    file_system().sync_folder(table.folder());
}

CachedFile open_cached(const Path& file, OpenMode mode)
{
    // The whole name, which stays right for the journal when the working folder changes.
    return CachedFile(file.resolved(), file_system().open(file, mode));
}

/// A container is a table too, whose companions have extensions of their own.
Path companion(const Path& table, const char* usual, const char* of_container)
{
    return table.with_extension(table.has_extension("dbc") ? of_container : usual);
}

} // namespace

Path table_file_of(const Path& name)
{
    // Any dot counts as an extension: "orders" becomes "orders.dbf", but "v1.2" stays as it is.
    return name.name().contains('.') ? name : Path(name.text() + ".dbf");
}

Path memo_file_of(const Path& table)
{
    return companion(table, "fpt", "dct");
}

Path index_file_of(const Path& table)
{
    return companion(table, "cdx", "dcx");
}

std::vector<Path> table_files(const Path& name)
{
    const Path table = table_file_of(name);
    std::vector<Path> files{table, memo_file_of(table), index_file_of(table)};
    std::erase_if(files, [](const Path& file) { return !file.is_file(); });
    return files;
}

bool is_writable(const Path& file)
{
    const QFileInfo info(file.resolved());
    // A file that does not exist counts as writable; its folder is not looked at.
    return !info.exists() || (info.isWritable() && !is_read_only(file));
}

Records open_records(const Path& table, OpenMode mode, File::Lock lock)
{
    CachedFile file = open_cached(table, mode);
    if (!file.try_lock(lock))
        throw in_use(table.text());
    DbfHeader header = DbfHeader::read(file);
    std::optional<MemoFile> memos;
    if (header.schema.has_memos()) {
        // This comes after the lock and before the memo file is opened, which might otherwise be
        // the one of the replaced table.
        finish_staged(table);
        memos = MemoFile::open(open_cached(memo_file_of(table), mode));
    }
    return {table.text(), std::move(header), std::move(file), std::move(memos)};
}

std::vector<Path> companions_of(const Path& name)
{
    const Path table = table_file_of(name);
    CachedFile file = open_cached(table, OpenMode::read);
    const DbfHeader header = DbfHeader::read(file);
    std::vector<Path> files;
    // The header decides what is listed, so a companion can be named here though its file is
    // missing.
    if (header.schema.has_memos())
        files.push_back(memo_file_of(table));
    if (header.has_index)
        files.push_back(index_file_of(table));
    return files;
}

void require_unlocked(const Path& table)
{
    // The file closes at the end of the condition and the lock goes with it, so nothing keeps
    // others out afterwards.
    if (table.is_file() && !file_system().open(table, OpenMode::read)->try_lock(File::Lock::exclusive))
        throw in_use(table.text());
}

void erase_derived_files(const Path& table)
{
    erase_file(index_file_of(table));
    drop_staged(table);
}

bool erase_file_set(const Path& table)
{
    const bool was_there = erase_file(table);
    erase_file(memo_file_of(table));
    erase_derived_files(table);
    return was_there;
}

StagedFiles::StagedFiles(Path table, DbfHeader header, bool is_durable)
    : table_(std::move(table)), is_durable_(is_durable)
{
    // A staged memo file left from before must be settled first. Once a new staged table stood
    // beside it, it would look undecided and be dropped, though the table in place needs it.
    finish_staged(table_);
    try {
        CachedFile file = open_cached(staged(table_), OpenMode::create);
        header.record_count = 0;
        header.write(file);
        std::optional<MemoFile> memos;
        if (header.schema.has_memos()) {
            // The staged table's name must be on disk before the staged memo file appears, for the
            // same reason that it is erased last.
            sync_names();
            memos = MemoFile::create(open_cached(staged(memo_file_of(table_)), OpenMode::create));
        }
        records_.emplace(table_.text(), std::move(header), std::move(file), std::move(memos));
    } catch (const Error&) {
        // The destructor does not run when a constructor throws, so the cleanup is done here.
        best_effort([&] { drop_staged(table_); });
        throw;
    }
}

StagedFiles::~StagedFiles()
{
    if (!is_in_place_)
        best_effort([&] { drop_staged(table_); });
}

void StagedFiles::sync_names() const
{
    if (is_durable_)
        file_system().sync_folder(table_.folder());
}

void StagedFiles::put_in_place()
{
    const Path memos = memo_file_of(table_);
    const bool has_memos = records_->schema().has_memos();
    records_->write_out(is_durable_);
    // This lets go of the staged files before they are renamed, and is why `has_memos` was asked
    // for earlier.
    records_.reset();
    if (has_memos)
        sync_names();

    file_system().rename(staged(table_), table_);
    // Set before anything else can fail: from here on a staged memo file belongs to the table in
    // place, and the destructor must leave it for finish_staged.
    is_in_place_ = true;
    // The table's rename must be on disk before the memo file's, or a crash could pair the old
    // table with the new memos.
    sync_names();
    if (!has_memos) {
        erase_file(memos);
        return;
    }
    file_system().rename(staged(memos), memos);
    sync_names();
}

} // namespace tw
