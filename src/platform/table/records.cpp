/*
 * Reads and writes the records of one table and their memos through cached files. Reads go through
 * the bytes of the record fetched last, so whatever changes the table or its count forgets that
 * record first. A change starts with undo_for, then put, and take_back reverses it. To make
 * changes last, prepare updates headers and names the files, the caller writes them out, and
 * settle marks the new state as the one that discard returns to.
 */
#include "platform/table/records.h"

#include "platform/base/clock.h"
#include "platform/base/code_page.h"
#include "platform/table/draft.h"
#include "platform/table/failures.h"
#include "platform/table/field_codec.h"

#include <QtEndian>

namespace tw {
namespace {

/// A memo's field holds its block number: in binary, or in the older format as text.
quint32 memo_block(const char* record, const Field& field)
{
    if (field.size == sizeof(quint32))
        return qFromLittleEndian<quint32>(record + field.offset);
    return QByteArray(record + field.offset, field.size).trimmed().toUInt();
}

void set_memo_block(char* record, const Field& field, quint32 block)
{
    if (field.size == sizeof(quint32))
        return qToLittleEndian(block, record + field.offset);
    // Block 0 is stored as blanks, which memo_block reads as 0 again; block 57 in a field of size
    // 10 is eight blanks and then 57.
    const QByteArray digits = block ? QByteArray::number(block) : QByteArray();
    std::ranges::copy(digits.rightJustified(field.size), record + field.offset);
}

} // namespace

// The settled count and memo mark are taken from the members, not the moved parameters, so the
// header and memos have to be declared before them in the class.
Records::Records(QString name, DbfHeader header, CachedFile table, std::optional<MemoFile> memos)
    : name_(std::move(name)),
      header_(std::move(header)),
      table_(std::move(table)),
      memos_(std::move(memos)),
      settled_count_(count()),
      settled_memos_(memos_ ? memos_->mark() : MemoFile::Undo())
{
}

Records Records::in_memory(const QString& name, Schema schema)
{
    std::optional<MemoFile> memos;
    if (schema.has_memos())
        memos = MemoFile::create(CachedFile(name));
    return {name, {std::move(schema)}, CachedFile(name), std::move(memos)};
}

const Field& Records::field(ColumnKey column) const
{
    const auto& fields = schema().fields();
    // A key that goes by name has index -1, which becomes a huge number here and so falls through
    // to the search by name.
    if (static_cast<size_t>(column.index()) < fields.size())
        return fields[column.index()];
    if (const Field* found = schema().find(column.name()))
        return *found;
    throw Error(ErrorNumber::unknown_column,
        fmt("Column '%1' is not found in '%2'.", column.name().toString(), name_));
}

void Records::fetch(int record)
{
    forget_last();
    last_bytes_ = record < 1 || record > count()
        ? schema().blank_record().data()
        : table_.view(header_.offset_of(record), schema().record_size());
    last_record_ = record;
}

Value Records::value(int record, const Field& field)
{
    const char* content = bytes(record);
    if (field.is_null_in(content))
        return {};
    if (field.is_memo())
        return from_code_page(memo(record, field));
    return decode_field(field.column, content + field.offset);
}

QByteArray Records::memo(int record, const Field& field)
{
    return memos_->read(memo_block(bytes(record), field));
}

Records::Undo Records::undo_for(int record)
{
    // The bytes are copied, as the pointer lasts only until the next fetch. Past the end they stay
    // empty, which tells take_back to shorten the table instead of restoring a record.
    return {record, record > count() ? std::string() : std::string(bytes(record), schema().record_size()),
        memos_ ? memos_->mark() : MemoFile::Undo()};
}

void Records::put(Draft& draft, Undo& undo)
{
    forget_last();
    table_.spill();
    char* const record = draft.bytes().data();
    // Memos come before the record, because each replacement yields the block number that the
    // record has to hold. If one throws, the stored record and the count have not been changed
    // yet.
    for (const auto& [field, content] : draft.memos()) {
        memos_->file().spill();
        set_memo_block(record, *field, memos_->replace(memo_block(record, *field), content, undo.memos));
    }
    table_.write(header_.offset_of(undo.record), draft.bytes());
    // Replacing record 3 of 10 leaves the count at 10; writing record 11 makes it 11.
    header_.record_count = std::max(count(), undo.record);
}

void Records::append(Draft& draft)
{
    Undo unused = undo_for(count() + 1);
    put(draft, unused);
}

void Records::take_back(const Undo& undo)
{
    forget_last();
    if (undo.bytes.empty()) {
        truncate(undo.record - 1);
    } else {
        table_.write(header_.offset_of(undo.record), undo.bytes);
        header_.record_count = std::max(count(), undo.record);
    }
    if (memos_)
        memos_->take_back(undo.memos);
}

void Records::truncate(int count)
{
    forget_last();
    header_.record_count = count;
}

std::vector<CachedFile*> Records::prepare()
{
    forget_last();
    if (!changed_on_.isValid())
        changed_on_ = today();
    header_.refresh(table_, changed_on_);
    // One byte, the end mark, follows the last record. It has to be written again when the count
    // has moved it or the file is not exactly that long.
    if (count() != settled_count_ || table_.size() != header_.end() + 1)
        table_.write(header_.end(), {&end_of_records, 1});
    if (!memos_ || !memos_->file().is_changed())
        return {&table_};
    memos_->refresh_header();
    // The memo file comes first, so that a record is not written out before the memo it points to.
    return {&memos_->file(), &table_};
}

void Records::settle() noexcept
{
    forget_last();
    table_.settle();
    // The count bounds what is read, so a tail that cannot be cut off does no harm to reading, and
    // the differing size makes the next prepare write the end mark again.
    best_effort([&] { table_.cut(header_.end() + 1); });
    settled_count_ = count();
    if (memos_) {
        memos_->file().settle();
        settled_memos_ = memos_->mark();
    }
}

void Records::discard() noexcept
{
    table_.discard();
    // This can also raise the count, when records were cut off since the last settle.
    truncate(settled_count_);
    if (memos_) {
        memos_->file().discard();
        memos_->take_back(settled_memos_);
    }
}

void Records::write_out(bool with_sync)
{
    for (CachedFile* file : prepare()) {
        file->write_out();
        if (with_sync)
            file->sync();
    }
    settle();
}

} // namespace tw
