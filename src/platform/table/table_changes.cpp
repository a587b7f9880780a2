/*
 * Changes rows, tags and layout along two main paths. A row change to a stored table runs in a
 * transaction: the old bytes are noted, the table joins, the records change, the indexes follow,
 * and a rollback step is registered where one is needed. A change of layout instead fills a fresh
 * set of records from the old ones and swaps it in through go_on_with. Work tables and cursors
 * take no part in transactions. After a change the openings are told, so that their watchers can
 * take note.
 */
#include "platform/table/failures.h"
#include "platform/table/file_set.h"
#include "platform/table/index_file.h"
#include "platform/table/journal.h"
#include "platform/table/opening.h"
#include "platform/table/table_data.h"
#include "platform/table/transaction.h"
#include "platform/table/undo_log.h"

// Every way in which a table changes.
namespace tw {

void TableData::require_writable() const
{
    if (!is_writable_)
        throw Error(ErrorNumber::read_only, fmt("File '%1' is read-only.", file_));
}

void TableData::tell_openings()
{
    for (Opening* opening : openings_)
        opening->data_changed();
}

// The flag is set last, so a repair or lock that throws leaves the table outside the transaction
// and a later change tries again.
void TableData::join_transaction()
{
    if (is_enlisted_)
        return;
    make_owed_repair();
    // Another process would not see the change through its cache, so none may have the table open.
    hold_lock(true);
    enlist(shared_from_this());
    is_enlisted_ = true;
}

std::vector<CachedFile*> TableData::prepare_commit()
{
    return is_finished_ ? std::vector<CachedFile*>() : records_.prepare();
}

// A commit settles the cached records and marks the index file as stale. A rollback discards them
// unless a repair is still owed, and a spoilt transaction discards them in any case. Because a
// spoilt undo may have stopped halfway, the built indexes are forgotten too. Last, the lock
// returns to the strength that the table was opened with.
void TableData::end_transaction(bool is_committed, bool is_spoilt) noexcept
{
    is_enlisted_ = false;
    if (is_finished_)
        return;
    if (is_committed) {
        records_.settle();
        is_index_stale_ = true;
    } else if (is_spoilt || !is_repair_owed()) {
        records_.discard();
    }
    if (is_spoilt) {
        indexes_.forget();
        tell_openings();
    }
    best_effort([this] { hold_lock(is_exclusive_); });
}

void TableData::take_back(const Records::Undo& undo)
{
    records_.take_back(undo);
    // No old bytes means that the record did not exist before, so undoing it shortens the table
    // and its indexes. Otherwise the indexes follow the one restored row.
    if (undo.bytes.empty())
        indexes_.truncate(records_.count());
    else
        indexes_.follow(undo.record, false);
    tell_openings();
}

void TableData::write(int record, Draft& draft)
{
    require_writable();
    const bool is_stored = kind_ == TableKind::stored;
    // Outside a transaction, a stored table opens one of its own and calls this method again; the
    // inner call then goes past this branch.
    if (is_stored && !is_in_transaction()) {
        Transaction lone;
        write(record, draft);
        return lone.commit();
    }

    Records::Undo undo = records_.undo_for(record);
    // A draft that changes nothing returns before the table is locked or enlisted.
    if (undo.bytes == draft.bytes() && draft.memos().empty())
        return;
    // Unique indexes are built while the records still hold the old state, so that the new row can
    // be checked against the others.
    indexes_.build_unique();
    if (is_stored)
        join_transaction();
    try {
        records_.put(draft, undo);
        indexes_.follow(record, true);
        if (kind_ == TableKind::work)
            records_.write_out(false);
    } catch (...) {
        // The row is put back when the write or an index refuses it. If even that fails, the
        // records are in doubt, and the whole transaction is marked as spoilt.
        if (!best_effort([&] { take_back(undo); }) && is_stored)
            spoil_transaction();
        throw;
    }

    // This is worked out before undo is moved into the rollback step, which would leave its bytes
    // empty. In a run of appends to one table only the first registers a step, so a long import
    // does not gather one for each row.
    const bool is_append = undo.bytes.empty();
    if (is_stored && !(is_append && is_appending_to(this)))
        on_rollback([this, undo = std::move(undo)] { take_back(undo); }, is_append ? this : nullptr);
    tell_openings();
}

void TableData::drop_last()
{
    Records::Undo last = records_.undo_for(records_.count());
    // Empty bytes make take_back treat the record as appended, and so remove it instead of
    // restoring it.
    last.bytes.clear();
    take_back(last);
}

void TableData::clear()
{
    require_writable();
    if (records_.count() == 0)
        return;
    // Tables outside transactions are rewritten with a limit of 0 records, which keeps the fields
    // and copies no rows.
    if (kind_ != TableKind::stored)
        return rewrite(records_.schema().fields(), 0, false);

    Transaction transaction;
    join_transaction();
    std::vector<Records::Undo> rows;
    // The rows are noted in ascending order because the rollback puts them back into an emptied
    // table, where record 1 must exist before record 2.
    for (int record = 1; record <= records_.count(); ++record)
        rows.push_back(records_.undo_for(record));
    // The step is registered before the truncation, so a failure partway through is undone as
    // well. The indexes are forgotten once rather than followed row by row.
    on_rollback([this, rows = std::move(rows)] {
        indexes_.forget();
        for (const Records::Undo& row : rows)
            records_.take_back(row);
        tell_openings();
    });
    records_.truncate(0);
    indexes_.forget();
    tell_openings();
    transaction.commit();
}

void TableData::add_tag(Tag tag)
{
    tag.name = lower(trim(tag.name));
    tag.key = is_blank(tag.key) ? tag.name : trim(tag.key);
    tag.condition = trim(tag.condition);
    // Only an expression can be written to the index file, so a tag with a key function lives in
    // memory alone, as does one on a read-only or work table.
    const bool is_kept = kind_ == TableKind::stored && is_writable_ && !tag.key_function;
    if (tag.name.isEmpty() || (is_kept && !fits_index_file(tag)))
        throw Error(
            ErrorNumber::bad_argument, fmt("'%1' cannot have a tag '%2'.", records_.name(), tag.name));

    // The flag stays set if a step below throws, so adding the same tag again still goes on to
    // write the index.
    if (indexes_.add(std::move(tag)))
        has_unwritten_tags_ = has_unwritten_tags_ || is_kept;
    tell_openings();
    if (!is_kept || !has_unwritten_tags_)
        return;
    // The table's header must say that it has an index, and that is committed before the index is
    // written.
    if (!records_.header().has_index) {
        Transaction transaction;
        join_transaction();
        records_.set_has_index(true);
        transaction.commit();
    }
    write_index();
}

void TableData::pack()
{
    require_only_opening();
    // Memos are worth the work even so: their file keeps what they held before.
    bool has_waste = records_.schema().has_memos();
    for (int record = 1; record <= records_.count() && !has_waste; ++record)
        has_waste = records_.is_deleted(record);
    if (has_waste)
        rewrite(records_.schema().fields(), records_.count(), false);
}

void TableData::add_columns(const Layout& columns)
{
    // A table in memory passes no format and so escapes the limits on names and widths that files
    // have.
    const auto format =
        kind_ == TableKind::in_memory ? std::nullopt : std::optional(records_.header().format);
    if (!columns.empty())
        rewrite(with_columns(records_.schema().fields(), columns, format, records_.name()), records_.count(),
            true);
}

void TableData::change_columns(const Layout& columns, TableFormat format)
{
    const TableFormat own = records_.header().format;
    if (kind_ == TableKind::in_memory || (format != own && format != TableFormat::current))
        throw Error(ErrorNumber::bad_layout, fmt("Table '%1' cannot take that format.", records_.name()));

    const auto in_format = [&](const Column& column) {
        return with_columns({}, {column}, format, records_.name()).front();
    };
    std::vector<Field> fields = records_.schema().fields();
    // The older memo pointer is ten digits, the current one a binary number.
    for (Field& field : fields) {
        // Only the size changes here, from 10 bytes to 4; the offset still tells the rewrite where
        // the old pointer is.
        if (field.is_memo() && field.size != fixed_width(ColumnType::memo) && format == TableFormat::current)
            field.size = fixed_width(ColumnType::memo);
    }
    Layout added;
    for (const Column& column : columns) {
        const auto same_name = [&](const Field& field) {
            return lower(field.column.name) == lower(column.name);
        };
        const auto present = std::ranges::find_if(fields, same_name);
        if (present == fields.end()) {
            added.push_back(column);
            continue;
        }
        // in_format gives a field with offset 0, which rewrite would take for a new column and
        // leave blank. Putting the old offset back makes it copy the values into the new form.
        const int offset = present->offset;
        *present = in_format(column);
        present->offset = offset;
    }
    rewrite(with_columns(std::move(fields), added, format, records_.name()), records_.count(), true, format);
}

void TableData::drop_column(const QString& name)
{
    std::vector<Field> fields = records_.schema().fields();
    fields.erase(fields.begin() + (&records_.field(name) - records_.schema().fields().data()));
    // No columns are added; the call is there for its check that at least one is left.
    rewrite(with_columns(std::move(fields), {}, std::nullopt, records_.name()), records_.count(), true);
    // This waits for the rewrite, since only then does the schema lack the column that a tag may
    // depend on.
    indexes_.drop_those_without_columns();
    tell_openings();
}

// The fields may be the current schema's own list, as when packing, so records_ must not be
// replaced until the copying is done. An offset above 0 names the old field to copy from. A field
// with offset 0 is new and becomes null if it can, else stays blank.
void TableData::rewrite(
    const std::vector<Field>& fields, int most_records, bool with_deleted, std::optional<TableFormat> format)
{
    require_writable();
    require_only_opening();
    if (is_enlisted_)
        throw Error(ErrorNumber::not_exclusive, fmt("Table '%1' has changes that are not committed.", file_));

    // Offsets tell the old fields apart even where a foreign file has given two of them one name.
    std::map<int, const Field*> sources;
    for (const Field& field : records_.schema().fields())
        sources.emplace(field.offset, &field);
    const auto fill = [&](Records& target) {
        for (int record = 1; record <= most_records; ++record) {
            if (!with_deleted && records_.is_deleted(record))
                continue;
            Draft draft(target);
            draft.set_deleted(records_.is_deleted(record));
            for (size_t n = 0; n < fields.size(); ++n) {
                const Field& field = target.schema().fields()[n];
                if (fields[n].offset > 0)
                    draft.copy(field, records_, record, *sources.at(fields[n].offset));
                else if (field.column.nullable)
                    draft.set(field, Value());
            }
            target.append(draft);
        }
    };
    if (kind_ != TableKind::in_memory)
        return rewrite_files(Schema::arrange(fields), fill, format);
    Records fresh = Records::in_memory(records_.name(), Schema::arrange(fields));
    fill(fresh);
    go_on_with(std::move(fresh));
}

void TableData::rewrite_files(
    Schema schema, const std::function<void(Records&)>& fill, std::optional<TableFormat> format)
{
    make_owed_repair();
    // This only asks whether another process has the table open.
    hold_lock(true);
    hold_lock(is_exclusive_);

    DbfHeader header = records_.header();
    header.schema = std::move(schema);
    header.format = format.value_or(header.format);
    StagedFiles staged(file_, std::move(header), kind_ == TableKind::stored);
    // The new files are filled while the old ones are still open, because each row is read from
    // records_.
    fill(staged.records());
    const auto reopen = [this] {
        // Should this fail, the old files can still be read, but what is written to them would be lost.
        is_writable_ = false;
        go_on_with(open_records(
            file_, OpenMode::update, is_exclusive_ ? File::Lock::exclusive : File::Lock::shared));
        is_writable_ = true;
        is_index_stale_ = true;
    };
    try {
        staged.put_in_place();
    } catch (const Error&) {
        // If the failure came after the new files took their place, the table has to go on with
        // them, since its open records belong to the old ones. The caller still gets the first
        // error.
        if (staged.is_in_place())
            best_effort(reopen);
        throw;
    }
    reopen();
}

// Built indexes refer to records by number, and a rewrite may have changed those, so they are
// forgotten before the openings are told.
void TableData::go_on_with(Records records)
{
    indexes_.forget();
    records_ = std::move(records);
    tell_openings();
}

} // namespace tw
