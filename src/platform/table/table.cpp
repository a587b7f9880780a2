/*
 * Gives scripts and other code their handle on a table, passing nearly every call on to the
 * Opening that copies of the handle share. The Opening holds the order and the current row, while
 * its TableData holds the records and indexes. Moves first work out a record number and then hand
 * it to move_to; row changes are gathered in a Draft and written by record number. Changes of
 * shape go through to_reshape, which turns views away. The functions at the end work over the list
 * of all openings, to find, close or set aside tables.
 */
#include "platform/table/table.h"

#include "platform/table/failures.h"
#include "platform/table/file_set.h"
#include "platform/table/index_file.h"
#include "platform/table/opening.h"
#include "platform/table/transaction.h"
#include "platform/table/view_buffer.h"

namespace tw {
namespace {

// Seeking needs a sorted order, so storage order, which has an empty tag, is refused here.
const Indexes::Built& order_to_seek(const Opening& opening)
{
    if (opening.tag().isEmpty())
        throw Error(ErrorNumber::unknown_tag, fmt("Table '%1' has no order set.", opening.records().name()));
    return opening.data().indexes().built(opening.tag());
}

// A missing probe is treated like a search that finds nothing: the empty span sends the table past
// its end. Both the search and the step to a record get the direction, so that the span's begin is
// read in the same sense by each.
bool move_to_first(Opening& opening, const Order& order, std::optional<Probe> probe)
{
    const Span found = probe ? order.find(std::move(*probe), opening.direction()) : Span();
    return opening.move_to(found.is_empty() ? Opening::past_end : order.at(found.begin, opening.direction()));
}

/// A view's rows and columns stand for those of other tables, so it cannot be reshaped.
TableData& to_reshape(const Opening& opening)
{
    if (opening.view())
        throw Error(ErrorNumber::bad_argument, fmt("'%1' is a view.", opening.alias()));
    return opening.data();
}

/// A table that is made anew under the name of one that is still open lets go of that one where it may.
void close_to_replace(const Path& file)
{
    if (!may_close_to_replace)
        return;
    const Path replaced = table_file_of(file);
    // open_tables returns its own list of handles, so closing one does not disturb the walk. That
    // list adds a handle to each opening, which a may_close_to_replace that counts handles has to
    // allow for.
    for (const Table& table : open_tables()) {
        // Cursors and views have an empty path and are passed over. The copy is there because
        // close is not const; it acts on the shared opening all the same.
        if (!table.file().is_empty() && table.file().is_same_as(replaced) && may_close_to_replace(table))
            Table(table).close();
    }
}

} // namespace

Table Table::open(const Path& file, Access access, const QString& alias)
{
    const QString name = Opening::free_alias(alias);
    return Table(Opening::open(TableData::open(file, access), access, name));
}

Table Table::create(const Path& file, const Layout& layout, const QString& alias, TableFormat format)
{
    // The old table is closed before an alias is chosen and before its files are replaced, so it
    // no longer stands in the way of either.
    close_to_replace(file);
    const QString name = Opening::free_alias(alias);
    return Table(
        Opening::open(TableData::create(file, layout, format, TableKind::stored), Access::exclusive, name));
}

Table Table::create_work(const Path& file, const Layout& layout, const QString& alias)
{
    close_to_replace(file);
    const QString name = Opening::free_alias(alias);
    auto data = TableData::create(file, layout, TableFormat::current, TableKind::work);
    return Table(Opening::open(std::move(data), Access::exclusive, name));
}

Table Table::cursor(const Layout& layout, const QString& alias)
{
    const QString name = Opening::free_alias(alias);
    return Table(Opening::open(TableData::in_memory(name, layout), Access::exclusive, name));
}

bool Table::is_open() const
{
    // The pointer can be set while the opening is closed, because another handle may have closed
    // it.
    return opening_ && opening_->is_open();
}

void Table::close()
{
    // A watcher may let go of the handle that this was called on.
    if (const auto opening = opening_)
        opening->close();
}

void Table::erase()
{
    // The path is read first because file() is empty once the table is closed. A cursor or view
    // has no files, so closing is all there is to do.
    const Path table = file();
    if (table.is_empty())
        return close();
    // The check comes before abandon, so a table with other openings is refused while it is still
    // untouched.
    opening().data().require_only_opening();
    opening().data().abandon();
    close();
    erase_file_set(table);
}

QString Table::alias() const
{
    return is_open() ? opening_->alias() : QString();
}

Path Table::file() const
{
    return is_open() ? opening_->data().file() : Path();
}

// The key is the field's position in the schema, found from its address within the field list: the
// third field gives 2. Dropping a column shifts the positions after it, so keys taken earlier must
// be fetched again.
ColumnKey Table::column(const QString& name) const
{
    const Records& records = opening().records();
    return ColumnKey(static_cast<int>(&records.field(name) - records.schema().fields().data()));
}

QStringList Table::tag_names() const
{
    return opening().data().indexes().names();
}

bool Table::has_tag(const QString& name) const
{
    // The empty name stands for storage order and so never counts as a tag.
    return opening().data().indexes().find(lower(name)) && !name.isEmpty();
}

void Table::add_tag(const Tag& tag)
{
    opening().data().add_tag(tag);
}

void Table::set_order(const QString& tag, std::optional<Direction> direction)
{
    const Tag& found = opening().data().indexes().tag(lower(tag));
    opening().set_order(found.name, direction.value_or(found.direction));
}

QString Table::order() const
{
    return opening().tag();
}

Direction Table::direction() const
{
    return opening().direction();
}

QString Table::order_key() const
{
    if (order().isEmpty())
        return {};
    const Tag& tag = opening().data().indexes().tag(order());
    return tag.key.isEmpty() ? tag.name : tag.key;
}

bool Table::go_top()
{
    return opening().move_to(opening().first());
}

bool Table::go_bottom()
{
    return opening().move_to(opening().last());
}

bool Table::skip(int rows)
{
    return opening().move_to(opening().after(rows));
}

void Table::go_to(int record_number)
{
    // With 5 records, 0 and 6 both throw, and in an empty table every number does. The check runs
    // before the move, so the current row stays where it was.
    if (record_number < 1 || record_number > record_count())
        throw Error(
            ErrorNumber::no_row, fmt("'%1' has no record %2.", opening().records().name(), record_number));
    opening().move_to(record_number);
}

void Table::go_past_end()
{
    opening().move_to(Opening::past_end);
}

bool Table::seek(const Value& key)
{
    const auto& [keys, order] = order_to_seek(opening());
    return move_to_first(opening(), order, keys.probe(key));
}

bool Table::seek_prefix(const QString& prefix)
{
    const auto& [keys, order] = order_to_seek(opening());
    return move_to_first(opening(), order, keys.prefix_probe(prefix));
}

bool Table::locate(const RowTest& test)
{
    // The search leaves the current row alone, so the test runs to its end before the single move.
    const auto found = find(test);
    return opening().move_to(found ? found->record_number() : Opening::past_end);
}

Row Table::row() const
{
    return {opening_, opening().current()};
}

Row Table::append(const Values& values)
{
    Opening& table = opening();
    Draft draft(table.records());
    draft.set(values);
    // Records are numbered from 1, so the new one is the count plus one. The move comes after the
    // write, and a write that throws leaves the current row as it was.
    const int record = table.records().count() + 1;
    table.write(record, draft);
    table.move_to(record);
    return {opening_, record};
}

void Table::append_from(const Table& source, const RowTest& test)
{
    Records& from = source.opening().records();
    const auto pairs = pair_by_name(opening().records().schema(), from.schema());
    // One transaction spans all the rows, so that they are committed together rather than one by
    // one.
    Transaction transaction;
    for (const Row row : source.rows()) {
        if (test && !test(row))
            continue;
        Draft draft(opening().records());
        // Only columns found in both tables by name are copied; the others keep the draft's blank
        // value. Unlike append, this does not move the current row.
        for (const FieldPair& pair : pairs)
            draft.copy(*pair.to, from, row.record_number(), *pair.from);
        opening().write(record_count() + 1, draft);
    }
    transaction.commit();
}

void Table::pack()
{
    to_reshape(opening()).pack();
    // Record numbers shift when deleted rows go: with record 2 removed, the old record 3 becomes
    // 2. The old position would point at another row, so the table returns to its first.
    go_top();
}

void Table::add_columns(const Layout& columns)
{
    to_reshape(opening()).add_columns(columns);
}

void Table::change_columns(const Layout& columns, TableFormat format)
{
    to_reshape(opening()).change_columns(columns, format);
}

void Table::drop_column(const QString& name)
{
    to_reshape(opening()).drop_column(name);
}

void Table::clear()
{
    to_reshape(opening()).clear();
}

// For a view this stores the pending changes of the current row. Other tables have already written
// theirs, so the row is only handed to send_stored_row, if one is set and a row is current.
void Table::store()
{
    if (ViewBuffer* view = opening().view())
        view->store(record_number());
    else if (opening().send_stored_row && !at_end())
        opening().send_stored_row(row());
}

void Table::revert()
{
    if (ViewBuffer* view = opening().view())
        view->revert(record_number());
}

std::shared_ptr<void> Table::watch(std::function<void()> changed) const
{
    return opening().watch(std::move(changed));
}

Table find_table(const QString& alias)
{
    const QString name = trim(alias);
    for (Opening* opening : Opening::all()) {
        if (same_ignoring_case(opening->alias(), name))
            return Table(opening->shared_from_this());
    }
    return {};
}

std::vector<Table> open_tables()
{
    std::vector<Table> tables;
    for (Opening* opening : Opening::all())
        tables.emplace_back(opening->shared_from_this());
    return tables;
}

// A table that fails to close does not keep the rest open: the first Error is held back until all
// have been tried. Exceptions of other types end the loop at once.
void close_all_tables()
{
    std::exception_ptr first_failure;
    for (Table& table : open_tables()) {
        try {
            table.close();
        } catch (const Error&) {
            first_failure = first_failure ? first_failure : std::current_exception();
        }
    }
    if (first_failure)
        std::rethrow_exception(first_failure);
}

TablesSetAside::TablesSetAside()
{
    std::exception_ptr first_failure;
    // The loop runs over a copy of the list, so it holds even if setting a table aside alters the
    // original. The shared pointers kept in openings_ hold each opening alive until take_back.
    for (Opening* opening : std::vector(Opening::all())) {
        if (opening->data().kind() != TableKind::stored || opening->view())
            continue;
        openings_.push_back(opening->shared_from_this());
        try {
            openings_.back()->set_aside();
        } catch (const Error&) {
            first_failure = first_failure ? first_failure : std::current_exception();
        }
    }
    if (first_failure)
        std::rethrow_exception(first_failure);
}

void TablesSetAside::take_back()
{
    std::exception_ptr first_failure;
    // The list is emptied before the work starts, so a second call does nothing, even after a
    // failure.
    for (const auto& opening : std::exchange(openings_, {})) {
        try {
            opening->take_back();
        } catch (const Error&) {
            first_failure = first_failure ? first_failure : std::current_exception();
        }
    }
    if (first_failure)
        std::rethrow_exception(first_failure);
}

bool erase_table(const Path& table)
{
    TableData::release(table_file_of(table));
    return erase_file_set(table_file_of(table));
}

// The index is read only to learn whether it is damaged, and what was read is dropped. A sound one
// gives no path; any failure other than damage is thrown on, with the file left under its name.
std::optional<Path> set_aside_damaged_index(const Path& table)
{
    const Path index = index_file_of(table_file_of(table));
    try {
        read_index_file(index);
        return std::nullopt;
    } catch (const Error& error) {
        // A file that cannot be reached at all is left for the opening to report.
        if (error.number() != ErrorNumber::file_damaged)
            throw;
    }
    const Path aside = index.text() + ".damaged";
    file_system().rename(index, aside);
    // The folder is synced so that the new name also lasts through a crash.
    file_system().sync_folder(index.folder());
    return aside;
}

} // namespace tw
