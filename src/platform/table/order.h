#pragma once

#include "platform/table/record_list.h"
#include "platform/table/table.h"

#include <string>

namespace tw {

/// Whether an order shows a record, and if not, why.
enum class Standing : char { listed, deleted, left_out };

/// A key, or the beginning of keys, to look for.
struct Probe {
    std::string key;
    bool is_prefix = false;
};

/// Places in an order, from `begin` up to but not including `end`.
struct Span {
    int begin = 0;
    int end = 0;

    bool is_empty() const { return begin == end; }
};

/// A table's records sorted by keys, which are compared as bytes and padded to the longest. Equal keys come
/// in storage order, in either direction.
class Order {
public:
    Order(char pad, int key_size) : pad_(pad), key_size_(key_size) {}

    /// For building: every record in turn, and then `sort`.
    void reserve(int record_count);
    void add(std::string_view key, Standing standing);
    void sort();

    /// For any record up to the one after the last. True when it is listed under a key that it was not
    /// before.
    bool set(int record, std::string_view key, Standing standing);
    void truncate(int record_count);

    int size() const { return listed_.size(); }
    int at(int place, Direction direction) const;
    bool is_listed(int record) const { return standings_[record - 1] == Standing::listed; }
    /// How many listed records come before this one, which need not be listed itself.
    int place_of(int record, Direction direction) const;
    Span find(Probe probe, Direction direction) const;
    /// Kept for the whole order, until that changes.
    std::shared_ptr<const std::vector<int>> records(Span span, Direction direction) const;

    bool shares_key(int record) const;
    bool has_equal_keys() const;

    char pad() const { return pad_; }
    size_t key_size() const { return key_size_; }
    std::string_view key(int record) const { return {keys_.data() + (record - 1) * key_size_, key_size_}; }
    /// Ascending, as an index file lists them.
    std::vector<int> with_deleted() const;

private:
    void widen(size_t key_size);
    /// The ascending places of the keys that begin so.
    Span beginning_with(std::string_view prefix) const;
    int ascending_place_of(int record) const;
    void list(int record, bool is_listed);

    char pad_;
    size_t key_size_;
    /// Both by record number.
    std::string keys_;
    std::vector<Standing> standings_;
    RecordList listed_;
    mutable std::array<std::shared_ptr<const std::vector<int>>, 2> whole_by_direction_;
};

} // namespace tw
