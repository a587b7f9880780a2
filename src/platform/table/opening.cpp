/*
 * Manages the open tables: a list of raw pointers to them, and for each its alias, order and
 * current row. open and take_back attach to the table data and add to the list, and close undoes
 * both. Movement goes record by record in plain storage order and through the built index order
 * otherwise. Watchers are told after a move, a change of order or data, and a close or reopening.
 */
#include "platform/table/opening.h"

#include "platform/table/failures.h"
#include "platform/table/view_buffer.h"

namespace tw {
namespace {

std::vector<Opening*>& openings()
{
    // Never destroyed, because tables may close after main() has ended.
    static auto& all = *new std::vector<Opening*>;
    return all;
}

} // namespace

// A wanted alias that is taken throws, while a blank one gets "table_1", "table_2" and so on,
// skipping those in use. The name isn't reserved until an opening with it is listed.
QString Opening::free_alias(const QString& wanted)
{
    static qint64 made_up = 0;
    if (!is_blank(wanted) && find_table(wanted))
        throw Error(ErrorNumber::alias_in_use, fmt("Alias '%1' is already in use.", wanted));
    QString alias = trim(wanted);
    while (alias.isEmpty() || find_table(alias))
        alias = fmt("table_%1", ++made_up);
    return alias;
}

std::shared_ptr<Opening> Opening::open(std::shared_ptr<TableData> data, Access access, const QString& alias)
{
    auto opening = std::make_shared<Opening>(std::move(data));
    // Attaching comes before the alias is set. If it throws, the destructor finds no alias and
    // does not try to detach. The alias passed in must therefore not be empty.
    opening->data_->attach(*opening, access);
    opening->alias_ = alias;
    opening->access_ = access;
    openings().push_back(opening.get());
    opening->current_ = opening->first();
    return opening;
}

const std::vector<Opening*>& Opening::all()
{
    return openings();
}

Opening::~Opening()
{
    if (!alias_.isEmpty())
        best_effort([this] { close(); });
}

// data_ is emptied first, so a second call, even from a watcher, returns at once and watchers see
// a closed opening. The local pointer keeps the data alive until detach. Alias, tag, direction and
// row stay, and take_back relies on them.
void Opening::close()
{
    const auto data = std::exchange(data_, nullptr);
    if (!data)
        return;
    std::erase(openings(), this);
    view_.reset();
    tell_watchers();
    data->detach(*this);
}

void Opening::set_aside()
{
    // The path has to be read before close, which lets go of the data.
    file_set_aside_ = data_->file();
    close();
}

void Opening::take_back()
{
    if (is_open() || file_set_aside_.is_empty())
        return;
    // A file erased meanwhile, as a backup's own list or a table that a restored archive lacks, leaves the
    // table closed, as closing it at the erasure would have.
    if (!file_set_aside_.is_file()) {
        file_set_aside_ = {};
        return;
    }
    if (find_table(alias_))
        throw Error(ErrorNumber::alias_in_use, fmt("Alias '%1' is already in use.", alias_));
    auto data = TableData::open(std::exchange(file_set_aside_, {}), access_);
    // data_ is set only after attaching, so a failure here leaves the opening closed.
    data->attach(*this, access_);
    data_ = std::move(data);
    openings().push_back(this);
    // What was put back in the meantime may lack the row or the tag.
    if (!tag_.isEmpty() && !data_->indexes().find(tag_)) {
        tag_.clear();
        direction_ = Direction::ascending;
    }
    // The tag is settled before this, because first() follows the order. Record numbers start at
    // 1, and past_end is kept as it is.
    if (current_ > records().count() || (current_ != past_end && records().is_deleted(current_)))
        current_ = first();
    tell_watchers();
}

void Opening::write(int record, Draft& draft)
{
    if (!view_)
        return data_->write(record, draft);
    view_->change(record, [&] { data_->write(record, draft); });
}

void Opening::set_order(const QString& tag, Direction direction)
{
    // Building comes before the members change, so if it throws, the old order stands.
    if (!tag.isEmpty())
        data_->indexes().built(tag);
    tag_ = tag;
    direction_ = direction;
    tell_watchers();
}

bool Opening::move_to(int record)
{
    current_ = record;
    tell_watchers();
    return current_ != past_end;
}

// Looks from the neighbour of `record` onwards, so callers start at 0 or at one past the count to
// take in the whole table. The step is 1 or -1.
int Opening::next_live(int record, int step) const
{
    for (record += step; record >= 1 && record <= records().count(); record += step) {
        if (!records().is_deleted(record))
            return record;
    }
    return past_end;
}

int Opening::first() const
{
    if (walks_storage())
        return next_live(0, 1);
    return order().size() == 0 ? past_end : order().at(0, direction_);
}

int Opening::last() const
{
    if (walks_storage())
        return next_live(records().count() + 1, -1);
    return order().size() == 0 ? past_end : order().at(order().size() - 1, direction_);
}

// In storage order with record 3 of 5 deleted, 2 rows on from record 2 is 5. Going back beyond the
// start gives the first row, and going back 1 from past_end gives the last.
int Opening::after(int rows) const
{
    if (rows == 0 || (rows > 0 && current_ == past_end))
        return current_;
    if (walks_storage()) {
        const int step = rows > 0 ? 1 : -1;
        int record = current_ == past_end ? records().count() + 1 : current_;
        for (; rows != 0 && record != past_end; rows -= step)
            record = next_live(record, step);
        return record == past_end && step < 0 ? first() : record;
    }

    const Order& sorted = order();
    // past_end counts as the place after the last row. For an unlisted row with place 4, 1 on
    // gives place 4 and 1 back gives place 3.
    qint64 place = current_ == past_end ? sorted.size() : sorted.place_of(current_, direction_);
    // A row that the order does not show lies just before the one at its place.
    place += rows > 0 && !sorted.is_listed(current_) ? rows - 1 : rows;
    place = std::max<qint64>(place, 0);
    return place < sorted.size() ? sorted.at(static_cast<int>(place), direction_) : past_end;
}

// The list holds only weak pointers, so the caller must keep the returned one; dropping it ends
// the watching. Dead entries are cleared at the next call.
std::shared_ptr<void> Opening::watch(std::function<void()> changed)
{
    std::erase_if(watchers_, [](const auto& watcher) { return watcher.expired(); });
    auto watcher = std::make_shared<std::function<void()>>(std::move(changed));
    watchers_.push_back(watcher);
    return watcher;
}

// A current row beyond the end becomes past_end, not the first row as in take_back. A tag that has
// vanished falls back to rising storage order.
void Opening::data_changed()
{
    if (current_ > records().count())
        current_ = past_end;
    if (!tag_.isEmpty() && !data_->indexes().find(tag_)) {
        tag_.clear();
        direction_ = Direction::ascending;
    }
    tell_watchers();
}

void Opening::tell_watchers()
{
    // Counting by index lets a watcher call watch(), which may move the vector's contents. The
    // lock keeps the function alive while it runs, even if its owner drops it.
    for (size_t n = 0; n < watchers_.size(); ++n) {
        if (const auto watcher = watchers_[n].lock())
            (*watcher)();
    }
}

} // namespace tw
