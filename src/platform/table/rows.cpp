/*
 * Makes lists of rows from a table and walks them. A list is fixed when it is made, either as
 * record numbers from an order or, without those, as every record in storage order. Deleted marks
 * and the record count are checked only on reaching a place, so rows deleted meanwhile are
 * skipped, while a row whose key has changed stays where it was. The lookups by tag take the order
 * and the direction from the indexes, and hand the records found to rows_of.
 */
#include "platform/table/failures.h"
#include "platform/table/opening.h"
#include "platform/table/table.h"

// Finding and walking a table's rows without moving its current one.
namespace tw {

bool Rows::is_shown(int place) const
{
    if (!opening_->is_open())
        throw Error(ErrorNumber::no_table, fmt("Table '%1' is closed.", opening_->alias()));
    Records& records = opening_->records();
    const int record = record_at(place);
    // The count is tested first, since the table may have shrunk after the list was made. With
    // deleted rows wanted, the record need not be read at all.
    return record <= records.count() && (with_deleted_ || !records.is_deleted(record));
}

Rows::Iterator& Rows::Iterator::operator++()
{
    do
        ++place_;
    while (place_ < rows_->size_ && !rows_->is_shown(place_));
    return *this;
}

Rows::Iterator Rows::begin() const
{
    Iterator before_first;
    // The iterator points back to this list, which therefore has to outlive it. Starting at -1,
    // the first step lands on place 0 or on the next one shown.
    before_first.rows_ = this;
    before_first.place_ = -1;
    return ++before_first;
}

// This visits each place and reads its record, so it costs a full walk, unlike Table::count, which
// has the order's size at hand.
int Rows::count() const
{
    int count = 0;
    for (int place = 0; place < size_; ++place)
        count += is_shown(place);
    return count;
}

std::optional<Row> Rows::first() const
{
    const Iterator first = begin();
    return first == end() ? std::nullopt : std::optional(*first);
}

std::optional<Row> Rows::last() const
{
    for (int place = size_ - 1; place >= 0; --place) {
        if (is_shown(place))
            return Row(opening_, record_at(place));
    }
    return std::nullopt;
}

Rows Table::rows_of(std::shared_ptr<const std::vector<int>> records) const
{
    Rows rows;
    // The size has to be read before the pointer is moved away. Null means all records, which is
    // not the same as an empty list.
    rows.size_ = records ? static_cast<int>(records->size()) : record_count();
    rows.records_ = std::move(records);
    rows.opening_ = opening_;
    return rows;
}

int Table::record_count() const
{
    return opening().records().count();
}

int Table::count() const
{
    return opening().order().size();
}

bool Table::is_empty() const
{
    return opening().first() == Opening::past_end;
}

Rows Table::rows() const
{
    return rows_by(order(), direction());
}

Rows Table::rows_by(const QString& tag, std::optional<Direction> direction) const
{
    Indexes& indexes = opening().data().indexes();
    const Tag& found = indexes.tag(lower(tag));
    // Storage order needs no list unless it is asked for backwards. With no direction given, the
    // test holds too, as an empty optional differs from any value.
    if (tag.isEmpty() && direction != Direction::descending)
        return rows_of(nullptr);
    const Order& order = indexes.built(found.name).order;
    return rows_of(order.records({0, order.size()}, direction.value_or(found.direction)));
}

Rows Table::records() const
{
    Rows all = rows_of(nullptr);
    all.with_deleted_ = true;
    return all;
}

Rows Table::with_key(const QString& tag, const Value& key) const
{
    Indexes& indexes = opening().data().indexes();
    const auto& [keys, order] = indexes.built(lower(tag));
    const Direction direction = indexes.tag(lower(tag)).direction;
    const auto probe = keys.probe(key);
    // A key that gives no probe gets an empty span and so an empty list; passing null instead
    // would show the whole table.
    return rows_of(order.records(probe ? order.find(*probe, direction) : Span(), direction));
}

Rows Table::with_prefix(const QString& tag, const QString& prefix) const
{
    Indexes& indexes = opening().data().indexes();
    const auto& [keys, order] = indexes.built(lower(tag));
    const Direction direction = indexes.tag(lower(tag)).direction;
    return rows_of(order.records(order.find(keys.prefix_probe(prefix), direction), direction));
}

std::optional<Row> Table::find(const RowTest& test) const
{
    for (const Row row : rows()) {
        if (test(row))
            return row;
    }
    return std::nullopt;
}

std::optional<Row> Table::first_by(const QString& tag) const
{
    Indexes& indexes = opening().data().indexes();
    const Order& order = indexes.built(lower(tag)).order;
    // An empty order has no place 0 to ask for.
    if (order.size() == 0)
        return std::nullopt;
    return Row(opening_, order.at(0, indexes.tag(lower(tag)).direction));
}

std::optional<Row> Table::last_by(const QString& tag) const
{
    Indexes& indexes = opening().data().indexes();
    const Order& order = indexes.built(lower(tag)).order;
    if (order.size() == 0)
        return std::nullopt;
    return Row(opening_, order.at(order.size() - 1, indexes.tag(lower(tag)).direction));
}

Row Table::row_at(int place) const
{
    if (place < 0 || place >= count())
        throw Error(
            ErrorNumber::no_row, fmt("'%1' has no row at place %2.", opening().records().name(), place));
    return {opening_, opening().order().at(place, direction())};
}

int Table::place() const
{
    const Order& order = opening().order();
    // The end has to be tested first, because a record number past the last has no standing to
    // look up. A row that the order does not list gets -1 as well, although place_of would give it
    // a number.
    return at_end() || !order.is_listed(record_number()) ? -1 : order.place_of(record_number(), direction());
}

} // namespace tw
