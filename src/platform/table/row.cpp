/*
 * Gives access to the columns of one row, either a fixed record or whichever is current in the
 * table. Each call asks for the opening and the record number afresh, so it follows moves, closing
 * and a changed count. Reads go to the table's records and are converted from there. Writes go
 * through a draft of the whole record, which is handed to the opening only when the edit has
 * succeeded.
 */
#include "platform/table/row.h"

#include "platform/base/code_page.h"
#include "platform/table/failures.h"
#include "platform/table/opening.h"
#include "platform/table/view_buffer.h"

namespace tw {
namespace {

// The edit works on the draft alone, so if it throws, nothing has been written. Past the end,
// record_number is one more than the count, which is what the test here catches.
template <typename Edit>
void change(Opening& opening, int record, const Edit& edit)
{
    Records& records = opening.records();
    if (record > records.count())
        throw Error(ErrorNumber::no_row, fmt("There is no current row in '%1'.", records.name()));
    Draft draft(records, record);
    edit(draft);
    opening.write(record, draft);
}

} // namespace

Opening& Fields::opening() const
{
    if (!opening_)
        throw Error(ErrorNumber::no_table, "No table is open.");
    // Holding the opening keeps the object alive but not the table open, so this is tested on each
    // access.
    if (!opening_->is_open())
        throw Error(ErrorNumber::no_table, fmt("Table '%1' is closed.", opening_->alias()));
    return *opening_;
}

const Layout& Fields::layout() const
{
    return opening().records().schema().layout();
}

bool Fields::has_column(const QString& name) const
{
    return opening().records().schema().find(name) != nullptr;
}

int Fields::record_number() const
{
    const Opening& table = opening();
    const int record = record_ == current_record ? table.current() : record_;
    // A row may outlive its record: one that holds record 12 reports 11 once the table has shrunk
    // to 10, and then counts as past the end.
    const int count = table.records().count();
    return record == Opening::past_end || record > count ? count + 1 : record;
}

bool Fields::at_end() const
{
    return record_number() > opening().records().count();
}

bool Fields::is_deleted() const
{
    return opening().records().is_deleted(record_number());
}

Value Fields::value(ColumnKey column) const
{
    Records& records = opening().records();
    return records.value(record_number(), records.field(column));
}

Value Fields::optional(const QString& name) const
{
    return has_column(name) ? value(name) : Value();
}

QString Fields::text(ColumnKey column) const
{
    return value(column).text();
}

Decimal Fields::number(ColumnKey column) const
{
    return value(column).number();
}

int Fields::integer(ColumnKey column) const
{
    return value(column).integer();
}

bool Fields::flag(ColumnKey column) const
{
    return value(column).flag();
}

QDate Fields::date(ColumnKey column) const
{
    return value(column).date();
}

QDateTime Fields::time(ColumnKey column) const
{
    return value(column).time();
}

QString Fields::padded(ColumnKey column) const
{
    const Field& field = opening().records().field(column);
    // The value has lost its trailing blanks, so they are put back up to the field's size; other
    // types have no such width to restore.
    return field.column.type == ColumnType::text ? pad_right(text(column), field.size) : text(column);
}

QByteArrayView Fields::bytes(ColumnKey column) const
{
    Records& records = opening().records();
    const Field& field = records.field(column);
    // These are the stored bytes, not decoded: for a memo they hold its block number, not its
    // content.
    return {records.bytes(record_number()) + field.offset, field.size};
}

Values Fields::values() const
{
    std::vector<Values::Entry> entries;
    const Layout& columns = layout();
    // Going by index spares a search by name for each column, and needs the layout and the
    // schema's fields to be in the same order.
    for (int index = 0; index < std::ssize(columns); ++index)
        entries.push_back({columns[index].name, value(ColumnKey(index))});
    return Values::from(std::move(entries));
}

void Fields::update(const Values& values)
{
    change(opening(), record_number(), [&](Draft& draft) { draft.set(values); });
}

void Fields::set(const QString& name, Value value)
{
    // The column is looked up inside the edit, so a row past the end is reported before an unknown
    // column.
    change(
        opening(), record_number(), [&](Draft& draft) { draft.set(opening().records().field(name), value); });
}

void Fields::mark_deleted()
{
    change(opening(), record_number(), [](Draft& draft) { draft.set_deleted(true); });
}

void Fields::recall()
{
    change(opening(), record_number(), [](Draft& draft) { draft.set_deleted(false); });
}

Value Fields::stored(ColumnKey column) const
{
    const ViewBuffer* view = opening().view();
    return view ? view->stored(record_number(), opening().records().field(column)) : value(column);
}

} // namespace tw
