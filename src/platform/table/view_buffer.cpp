/*
 * Remembers how a view's row stood before its first unstored write, and uses that to write changes
 * back to the source tables or to undo them. A write runs through change, which keeps the earlier
 * values under the record number. Then store compares them with the view's row and with what the
 * source rows hold now, while revert puts them back into the view alone. The entry goes once
 * either has succeeded, and a rollback brings back one that store removed.
 */
#include "platform/table/view_buffer.h"

#include "platform/table/failures.h"
#include "platform/table/opening.h"
#include "platform/table/transaction.h"
#include "platform/table/undo_log.h"

namespace tw {
namespace {

[[noreturn]] void refuse_conflict(const Table& table)
{
    throw Error(
        ErrorNumber::update_conflict, fmt("Update conflict in '%1'.", Opening::of(table).records().name()));
}

// A tag with a condition may leave out rows, and one with a key function need not hold the
// column's own value, so neither can replace a scan.
bool has_plain_tag(const Table& table, const QString& column)
{
    const Tag* tag = Opening::of(table).data().indexes().find(lower(column));
    return tag && !tag->key_function && tag->condition.isEmpty() && same_ignoring_case(tag->key, column);
}

} // namespace

bool are_equal(const Value& held, const Value& wanted)
{
    if (held.is_null() || wanted.is_null())
        return false;
    switch (held.kind()) {
    case Value::Kind::text: return trim_right(held.text()) == trim_right(wanted.text());
    case Value::Kind::number: return held.number() == wanted.number();
    case Value::Kind::flag: return held.flag() == wanted.flag();
    case Value::Kind::date: return held.date() == wanted.date();
    default: return held.time() == wanted.time();
    }
}

std::vector<int> records_with(const Table& table, const QString& column, const Value& value)
{
    const ColumnKey key = table.column(column);
    std::vector<int> records;
    // The tag just narrows the search; are_equal tests the rows on both paths.
    for (const Row row : has_plain_tag(table, column) ? table.with_key(column, value) : table.rows_by({})) {
        if (are_equal(row.value(key), value))
            records.push_back(row.record_number());
    }
    return records;
}

void ViewBuffer::change(int record, const std::function<void()>& write)
{
    // The first copy stays: after 5 becomes 6 and then 7, the stored value is still 5.
    if (pending_.contains(record))
        return write();
    Records& records = rows_.records();
    // A record past the count is one that the write is about to append, so this has to be read
    // before the write.
    Stored before{record <= records.count(), records.is_deleted(record)};
    for (const Field& field : records.schema().fields())
        before.values.push_back(records.value(record, field));
    write();
    // Added after the write, so that a write that throws leaves no entry behind.
    pending_.emplace(record, std::move(before));
}

Value ViewBuffer::stored(int record, const Field& field) const
{
    const auto pending = pending_.find(record);
    if (pending == pending_.end())
        return rows_.records().value(record, field);
    // The field must be an element of this view's own schema, not a copy, because its address
    // gives the column number.
    return pending->second.values[&field - &field_at(0)];
}

Row ViewBuffer::row_in(const Source& source, int record) const
{
    // Looks for the key as last read, since the key column itself may have been changed in the
    // view. No match and several matches are both a conflict.
    const Value key = stored(record, rows_.records().field(source.key_in_view));
    const std::vector<int> records = records_with(source.table, source.key, key);
    if (records.size() != 1)
        refuse_conflict(source.table);
    return {Opening::of(source.table).shared_from_this(), records.front()};
}

void ViewBuffer::store(int record)
{
    const auto pending = pending_.find(record);
    if (pending == pending_.end())
        return;
    Transaction transaction;
    if (pending->second.exists)
        store_changes(record, pending->second);
    else if (!rows_.records().is_deleted(record))
        store_new(record);

    // The values are moved out only now that the store has finished reading them. The view may be
    // closed before a rollback, hence the weak pointer; if it is open, the older values replace an
    // entry made since.
    on_rollback([view = weak_from_this(), record, before = std::move(pending->second)] {
        if (const auto still_open = view.lock())
            still_open->pending_.insert_or_assign(record, before);
    });
    pending_.erase(pending);
    transaction.commit();
}

void ViewBuffer::store_new(int record)
{
    Opening& table = Opening::of(sources_.front().table);
    Draft draft(table.records());
    for (const int column : sources_.front().columns)
        draft.copy(
            table.records().field(field_at(column).column.name), rows_.records(), record, field_at(column));
    // Only the first table gains a row: with 12 records there, this writes record 13.
    table.write(table.records().count() + 1, draft);
}

void ViewBuffer::store_changes(int record, const Stored& before)
{
    if (rows_.records().is_deleted(record)) {
        if (!before.is_deleted)
            row_in(sources_.front(), record).mark_deleted();
        return;
    }
    // A row whose deletion was stored has nothing left to change, so recalling it adds it anew.
    if (before.is_deleted)
        return store_new(record);

    for (const Source& source : sources_) {
        std::optional<Row> row;
        Values changes;
        for (const int column : source.columns) {
            const Value wanted = current(record, column);
            if (wanted == before.values[column])
                continue;
            // Looked up at the first changed column, so a parent without changes is not searched
            // and cannot cause a conflict.
            if (!row)
                row = row_in(source, record);
            const QString& name = field_at(column).column.name;
            // With 5 read and 7 wanted, a held 5 or 7 passes and a held 6 is refused.
            if (const Value held = row->value(name); held != before.values[column] && held != wanted)
                refuse_conflict(source.table);
            changes.set(name, wanted);
        }
        if (row)
            row->update(changes);
    }
}

void ViewBuffer::revert(int record)
{
    const auto pending = pending_.find(record);
    if (pending == pending_.end())
        return;
    const Stored& before = pending->second;
    // A new row can be dropped only from the end. Elsewhere it is marked deleted, so that the
    // later rows keep their record numbers, by which pending_ finds them.
    if (!before.exists && record == rows_.records().count()) {
        rows_.drop_last();
    } else {
        Draft draft(rows_.records(), record);
        draft.set_deleted(before.is_deleted || !before.exists);
        for (int column = 0; column < std::ssize(before.values); ++column) {
            if (current(record, column) != before.values[column])
                draft.set(field_at(column), before.values[column]);
        }
        rows_.write(record, draft);
    }
    pending_.erase(pending);
}

} // namespace tw
