/*
 * Keeps a table's records sorted by key. The keys lie end to end in one string, each padded to the
 * same width, so a key is found by record number alone. Beside them, a list holds the listed
 * records by ascending key and then by number, and places in it are found by binary search.
 * Descending places are worked out from the ascending ones. While building, add collects keys and
 * sort makes the list; after that, set and truncate keep both in step.
 */
#include "platform/table/order.h"

#include "platform/table/key_sort.h"

namespace tw {

// Lays the keys out anew when a longer one arrives: with pad '.', AB and CD at width 2 become AB.
// and CD. at width 3. Each gets the same padding, so their order holds and the sorted list can
// stay as it is.
void Order::widen(size_t key_size)
{
    if (key_size <= key_size_)
        return;
    std::string wider(standings_.size() * key_size, pad_);
    for (size_t index = 0; index < standings_.size(); ++index)
        keys_.copy(wider.data() + index * key_size, key_size_, index * key_size_);
    keys_ = std::move(wider);
    key_size_ = key_size;
}

void Order::reserve(int record_count)
{
    keys_.reserve(record_count * key_size_);
    standings_.reserve(record_count);
}

void Order::add(std::string_view key, Standing standing)
{
    widen(key.size());
    keys_.append(key);
    if (key.size() < key_size_)
        keys_.append(key_size_ - key.size(), pad_);
    standings_.push_back(standing);
}

void Order::sort()
{
    std::vector<int> records;
    records.reserve(standings_.size());
    for (int record = 1; record <= std::ssize(standings_); ++record) {
        if (is_listed(record))
            records.push_back(record);
    }
    listed_ = RecordList(sorted_by_key(std::move(records), keys_, key_size_));
}

// The place is searched by the key now stored, so a record has to be taken out before its key
// changes and put in after. Lists already handed out live on; only the references kept here are
// dropped.
void Order::list(int record, bool is_listed)
{
    whole_by_direction_ = {};
    if (is_listed)
        listed_.insert(ascending_place_of(record), record);
    else
        listed_.erase(ascending_place_of(record));
}

bool Order::set(int record, std::string_view new_key, Standing standing)
{
    // A new record goes in as left out, so the steps below do not try to take it off the list.
    if (record > std::ssize(standings_))
        add(new_key, Standing::left_out);
    widen(new_key.size());
    std::string padded(new_key);
    padded.resize(key_size_, pad_);
    if (standing == standings_[record - 1] && padded == key(record))
        return false;

    if (is_listed(record))
        list(record, false);
    keys_.replace((record - 1) * key_size_, key_size_, padded);
    standings_[record - 1] = standing;
    if (is_listed(record))
        list(record, true);
    return is_listed(record);
}

void Order::truncate(int record_count)
{
    // Taking a record off the list still needs its key and standing, so both go only afterwards.
    for (int record = static_cast<int>(standings_.size()); record > record_count; --record) {
        if (is_listed(record))
            list(record, false);
        standings_.pop_back();
    }
    keys_.resize(standings_.size() * key_size_);
}

int Order::ascending_place_of(int record) const
{
    const std::string_view own = key(record);
    return listed_.count_leading([&](int other) {
        const int comparison = key(other).compare(own);
        return comparison != 0 ? comparison < 0 : other < record;
    });
}

// With keys A, B, B, C and prefix B, one key is less, so begin is 1. Places 1 and 2 both match,
// and only then does a second search find the end, 3.
Span Order::beginning_with(std::string_view prefix) const
{
    const auto head = [&](int record) { return key(record).substr(0, prefix.size()); };
    const int begin = listed_.count_leading([&](int record) { return head(record) < prefix; });
    // Most keys occur once or not at all, which a look at the neighbours shows.
    for (const int end : {begin, begin + 1}) {
        if (end == size() || head(listed_.at(end)) != prefix)
            return {begin, end};
    }
    return {begin, listed_.count_leading([&](int record) { return head(record) <= prefix; })};
}

int Order::at(int place, Direction direction) const
{
    if (direction == Direction::ascending)
        return listed_.at(place);
    // With A, B, B, C, descending place 1 mirrors to ascending 2, in the B group {1, 3}. One
    // record follows that group, so the answer is ascending place 1 + 1 - 1 = 1, the earlier B.
    const Span equals = beginning_with(key(listed_.at(size() - 1 - place)));
    return listed_.at(equals.begin + place - (size() - equals.end));
}

int Order::place_of(int record, Direction direction) const
{
    if (direction == Direction::ascending)
        return ascending_place_of(record);
    const Span equals = beginning_with(key(record));
    return size() - equals.end + ascending_place_of(record) - equals.begin;
}

Span Order::find(Probe probe, Direction direction) const
{
    // A key with more than padding beyond the width matches nothing, but cut to the width it might
    // seem to.
    if (probe.key.find_first_not_of(pad_, key_size_) != std::string::npos)
        return {};
    if (!probe.is_prefix || probe.key.size() > key_size_)
        probe.key.resize(key_size_, pad_);
    const Span span = beginning_with(probe.key);
    return direction == Direction::ascending ? span : Span{size() - span.end, size() - span.begin};
}

std::shared_ptr<const std::vector<int>> Order::records(Span span, Direction direction) const
{
    const bool is_whole = span.end - span.begin == size();
    auto& whole = whole_by_direction_[static_cast<int>(direction)];
    if (is_whole && whole)
        return whole;

    const int first = direction == Direction::ascending ? span.begin : size() - span.end;
    std::vector<int> records = is_whole ? listed_.all() : std::vector<int>(span.end - span.begin);
    for (int index = 0; !is_whole && index < std::ssize(records); ++index)
        records[index] = listed_.at(first + index);
    // Reversing puts equal keys backwards too, so each group is turned round again: C, B3, B2, A
    // becomes C, B2, B3, A. This needs a span that cuts no group in two, as those from find and
    // the whole order are.
    if (direction == Direction::descending) {
        std::ranges::reverse(records);
        for (auto equals = records.begin(); equals != records.end();) {
            const auto end =
                std::find_if(equals, records.end(), [&](int r) { return key(r) != key(*equals); });
            std::reverse(std::exchange(equals, end), end);
        }
    }
    auto shared = std::make_shared<const std::vector<int>>(std::move(records));
    if (is_whole)
        whole = shared;
    return shared;
}

bool Order::shares_key(int record) const
{
    const Span equals = beginning_with(key(record));
    return equals.end - equals.begin > 1;
}

bool Order::has_equal_keys() const
{
    const std::vector<int> records = listed_.all();
    return std::ranges::adjacent_find(records, {}, [this](int record) { return key(record); })
        != records.end();
}

std::vector<int> Order::with_deleted() const
{
    if (std::ranges::count(standings_, Standing::deleted) == 0)
        return listed_.all();
    std::vector<int> records;
    for (int record = 1; record <= std::ssize(standings_); ++record) {
        if (standings_[record - 1] != Standing::left_out)
            records.push_back(record);
    }
    return sorted_by_key(std::move(records), keys_, key_size_);
}

} // namespace tw
