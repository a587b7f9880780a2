#pragma once

#include <algorithm>
#include <vector>

namespace tw {

/// A list of record numbers, kept in runs so that inserting into a long one costs no more than into a short
/// one.
class RecordList {
public:
    RecordList() = default;
    explicit RecordList(const std::vector<int>& records);

    int size() const { return starts_.back(); }
    int at(int place) const;
    std::vector<int> all() const;

    void insert(int place, int record);
    void erase(int place);

    /// How many records pass, where all that pass come first.
    template <typename Test>
    int count_leading(const Test& test) const
    {
        const auto run = std::ranges::partition_point(lasts_, test) - lasts_.begin();
        if (run == std::ssize(runs_))
            return size();
        return starts_[run]
            + static_cast<int>(std::ranges::partition_point(runs_[run], test) - runs_[run].begin());
    }

private:
    size_t run_of(int place) const;

    /// None is empty.
    std::vector<std::vector<int>> runs_;
    /// The last record of each run.
    std::vector<int> lasts_;
    /// The place at which each run begins, and then the size.
    std::vector<int> starts_{0};
};

} // namespace tw
