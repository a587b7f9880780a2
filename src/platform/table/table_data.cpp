/*
 * Brings tables into use and lets them go, with one shared object for each file. A table from
 * `open` or `create` registers itself under its file's identity, so that a second `open` finds it
 * by whatever path. Openings then attach, which settles the file lock, and detach. When the last
 * one leaves and no transaction holds the table, `finish` takes it out of the register and writes
 * a stale index or erases a work table.
 */
#include "platform/table/table_data.h"

#include "platform/base/files.h"
#include "platform/table/failures.h"
#include "platform/table/file_set.h"
#include "platform/table/index_file.h"
#include "platform/table/journal.h"
#include "platform/table/opening.h"

#include <QFileInfo>

// How a table comes into use and goes out of it. Its changes are in table_changes.cpp.
namespace tw {
namespace {

QHash<QString, TableData*>& tables_in_use()
{
    // Never destroyed, because tables may close after main() has ended.
    static auto& tables = *new QHash<QString, TableData*>;
    return tables;
}

// The canonical path sees through links, but is empty for a file that does not exist; the resolved
// name then stands in, so the result can change once the file is there.
QString identity_of(const Path& file)
{
    const QString name = file.resolved();
    const QString real = QFileInfo(name).canonicalFilePath();
    return real.isEmpty() ? name : real;
}

/// A name that stays right when the working folder changes.
Path lasting_name(const Path& name)
{
    const Path file = table_file_of(name);
    return file.text().startsWith('/') ? file : Path(file.resolved());
}

} // namespace

std::shared_ptr<TableData> TableData::open(const Path& name, Access access)
{
    const Path file = lasting_name(name);
    // The access asked for is not checked here for a table already in use; `attach` refuses what
    // does not fit.
    if (TableData* table = tables_in_use().value(identity_of(file)))
        return table->shared_from_this();

    make_owed_repair();
    const bool can_write = is_writable(file) && is_writable(memo_file_of(file));
    const bool is_exclusive = access == Access::exclusive;
    Records records = open_records(file, can_write ? OpenMode::update : OpenMode::read,
        is_exclusive ? File::Lock::exclusive : File::Lock::shared);
    auto table = std::make_shared<TableData>(
        TableKind::stored, file, std::move(records), read_index_file(index_file_of(file)));
    table->is_writable_ = can_write;
    table->is_locked_against_all_ = is_exclusive;
    return table;
}

std::shared_ptr<TableData> TableData::create(
    const Path& name, const Layout& layout, TableFormat format, TableKind kind)
{
    const Path file = lasting_name(name);
    // The header is built before `release`, so a layout that makes this throw leaves the existing
    // table as it was.
    DbfHeader header{Schema::arrange(with_columns({}, layout, format, file.text())), format};
    release(file);
    StagedFiles(file, std::move(header), kind == TableKind::stored).put_in_place();
    // An index file left at this name holds the keys of the table just replaced. It has to go
    // before the new one is opened.
    if (erase_file(index_file_of(file)) && kind == TableKind::stored)
        file_system().sync_folder(file.folder());

    auto table =
        std::make_shared<TableData>(kind, file, open_records(file, OpenMode::update, File::Lock::exclusive));
    table->is_locked_against_all_ = true;
    return table;
}

std::shared_ptr<TableData> TableData::in_memory(const QString& name, const Layout& layout)
{
    Schema schema = Schema::arrange(with_columns({}, layout, std::nullopt, name));
    return std::make_shared<TableData>(
        TableKind::in_memory, Path(), Records::in_memory(name, std::move(schema)));
}

void TableData::release(const Path& file)
{
    make_owed_repair();
    TableData* table = tables_in_use().value(identity_of(file));
    if (!table)
        return require_unlocked(file);
    if (!table->openings_.empty())
        throw in_use(file.text());
    table->abandon();
}

// `indexes_` is given the table while it is still being built. This works because the kind, the
// file and the records are declared before it and so are ready.
TableData::TableData(TableKind kind, Path file, Records records, const std::vector<Tag>& tags)
    : kind_(kind), file_(std::move(file)), records_(std::move(records)), indexes_(*this, tags)
{
    if (kind_ == TableKind::in_memory)
        return;
    identity_ = identity_of(file_);
    tables_in_use().insert(identity_, this);
}

TableData::~TableData()
{
    best_effort([this] { finish(); });
}

Row TableData::row(int record)
{
    return {std::make_shared<Opening>(shared_from_this()), record};
}

// Does nothing when the lock is already of the wanted kind, so `is_locked_against_all_` has to
// match the lock that `open` or `create` took.
void TableData::hold_lock(bool against_all)
{
    if (against_all == is_locked_against_all_)
        return;
    if (!records_.try_lock(against_all ? File::Lock::exclusive : File::Lock::shared)) {
        // A lock that could not be changed is lost.
        records_.try_lock(File::Lock::shared);
        throw in_use(file_.text());
    }
    is_locked_against_all_ = against_all;
}

// An exclusive opening tolerates no other, whichever came first. A table in a transaction keeps
// its lock against all even for a shared opening. Both checks throw before the opening is listed,
// so a refused one leaves no trace.
void TableData::attach(Opening& opening, Access access)
{
    if (!openings_.empty() && (is_exclusive_ || access == Access::exclusive))
        throw in_use(file_.text());
    hold_lock(access == Access::exclusive || is_enlisted_);
    is_exclusive_ = access == Access::exclusive;
    openings_.push_back(&opening);
}

void TableData::detach(Opening& opening)
{
    if (std::erase(openings_, &opening) > 0 && openings_.empty() && !is_enlisted_)
        finish();
}

void TableData::require_only_opening() const
{
    if (openings_.size() > 1)
        throw Error(ErrorNumber::not_exclusive, fmt("Table '%1' is open more than once.", records_.name()));
}

// With `is_finished_` set, the later `finish` from the destructor returns at once and writes
// nothing over the files that take this one's place.
void TableData::abandon()
{
    hold_lock(true);
    tables_in_use().remove(identity_);
    is_finished_ = true;
}

void TableData::write_index()
{
    write_index_file(index_file_of(file_), indexes_.to_store());
    // An index written inside a transaction still counts as stale, so that it is written again
    // after the transaction.
    is_index_stale_ = is_enlisted_;
    has_unwritten_tags_ = false;
}

void TableData::finish()
{
    // Set before the work, so that a close that throws from `detach` is not tried again by the
    // destructor.
    if (std::exchange(is_finished_, true))
        return;
    tables_in_use().remove(identity_);
    if (kind_ == TableKind::work)
        erase_file_set(file_);
    else if (is_index_stale_ && file_.exists()
        && (records_.header().has_index || index_file_of(file_).exists())) {
        // Keys are derived data, which the next opening reads from the table anyway, while the tags were
        // written when they were made: on a full disk the close goes on without them.
        try {
            write_index();
        } catch (const Error& error) {
            if (!is_disk_full(error))
                throw;
        }
    }
}

} // namespace tw
