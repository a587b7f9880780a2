/*
 * Keeps one log, shared by all nested transactions, of the steps that undo changes in memory and
 * of the tables to store. Each transaction remembers its depth, and the log remembers where its
 * steps begin. An inner commit only drops that mark, while the outermost writes all enlisted files
 * together. A transaction destroyed without a commit runs its steps backwards, newest first.
 */
#include "platform/table/transaction.h"

#include "platform/base/text.h"
#include "platform/table/failures.h"
#include "platform/table/journal.h"
#include "platform/table/table_data.h"
#include "platform/table/undo_log.h"

namespace tw {
namespace {

struct Step {
    std::function<void()> undo;
    const TableData* appended_to;
};

struct Log {
    std::vector<Step> steps;
    /// For each open transaction, how many steps came before it.
    std::vector<size_t> starts;
    std::vector<std::shared_ptr<TableData>> tables;
    bool is_spoilt = false;
};

Log& undo_log()
{
    // Never destroyed, because tables may close after main() has ended.
    static auto& one = *new Log;
    return one;
}

void write_tables()
{
    if (undo_log().is_spoilt)
        throw Error(ErrorNumber::file_failure, "A change could not be taken back, so nothing was stored.");
    std::vector<CachedFile*> files;
    QStringList names;
    for (const auto& table : undo_log().tables) {
        const std::vector<CachedFile*> prepared = table->prepare_commit();
        if (!prepared.empty())
            names << table->file().name();
        std::ranges::copy(prepared, std::back_inserter(files));
    }
    if (files.empty())
        return;
    try {
        write_together(files);
    } catch (const Error& error) {
        // Often it is the journal that finds the disk full, whose name would tell the user nothing.
        if (!is_disk_full(error))
            throw;
        throw Error(
            ErrorNumber::disk_full, fmt("The disk is full, so nothing was stored in %1.", names.join(", ")));
    }
}

// The log is emptied before the tables are told, so that they already find no transaction open.
// The local copy keeps them alive until all have heard.
void end_outermost(bool is_committed) noexcept
{
    const Log ended = std::exchange(undo_log(), {});
    for (const auto& table : ended.tables)
        table->end_transaction(is_committed, ended.is_spoilt);
}

// With starts {0, 3} and 5 steps, depth 1 undoes steps 5 and 4 and leaves three for the outer
// transaction. A depth that is no longer open is ignored.
void roll_back(size_t depth) noexcept
{
    Log& log = undo_log();
    if (depth >= log.starts.size())
        return;
    while (log.steps.size() > log.starts[depth]) {
        // Taken off the log before it runs, so that the loop moves on even when the step fails. A
        // failure spoils the transaction but does not stop the older steps.
        const Step step = std::move(log.steps.back());
        log.steps.pop_back();
        if (!best_effort(step.undo))
            spoil_transaction();
    }
    log.starts.resize(depth);
    if (depth == 0)
        end_outermost(false);
}

} // namespace

Transaction::Transaction() : depth_(static_cast<int>(undo_log().starts.size()))
{
    undo_log().starts.push_back(undo_log().steps.size());
}

Transaction::~Transaction()
{
    if (!finished_)
        roll_back(depth_);
}

void Transaction::commit()
{
    if (finished_ || undo_log().starts.size() != static_cast<size_t>(depth_) + 1)
        throw Error(ErrorNumber::internal, "Only the innermost open transaction can be committed.");
    finished_ = true;
    // The steps stay in the log, now as part of the outer transaction, which can still undo them.
    if (depth_ > 0)
        return undo_log().starts.pop_back();
    try {
        write_tables();
    } catch (...) {
        roll_back(0);
        throw;
    }
    end_outermost(true);
}

bool is_in_transaction()
{
    return !undo_log().starts.empty();
}

void enlist(std::shared_ptr<TableData> table)
{
    undo_log().tables.push_back(std::move(table));
}

void on_rollback(std::function<void()> undo, const TableData* appended_to)
{
    undo_log().steps.push_back({std::move(undo), appended_to});
}

// Needs an open transaction, as it reads the last start. A step from before the innermost one does
// not count: undoing only the inner one would not run it.
bool is_appending_to(const TableData* table)
{
    const Log& log = undo_log();
    return log.steps.size() > log.starts.back() && log.steps.back().appended_to == table;
}

void spoil_transaction()
{
    undo_log().is_spoilt = true;
}

} // namespace tw
