/*
 * Cuts a list of record numbers into runs, so that an insert or erase shifts the numbers of one
 * run and the starts of those behind it. Building fills runs up to 1024; a run that reaches 2048
 * is halved, and one that empties is dropped. The runs, their last records and their starts have
 * to change together, since a search picks the run by its last record.
 */
#include "platform/table/record_list.h"

namespace tw {
namespace {

constexpr size_t run_size = 1024;

} // namespace

RecordList::RecordList(const std::vector<int>& records)
{
    for (size_t start = 0; start < records.size(); start += run_size) {
        const size_t end = std::min(start + run_size, records.size());
        runs_.emplace_back(records.begin() + start, records.begin() + end);
        lasts_.push_back(runs_.back().back());
        starts_.push_back(static_cast<int>(end));
    }
}

size_t RecordList::run_of(int place) const
{
    // The total at the end of the starts is not searched, so a place equal to the size falls in
    // the last run, where insert can append: starts 0, 1024, 2000 give run 1 for place 2000. An
    // empty list has no run to give.
    return std::upper_bound(starts_.begin(), starts_.end() - 1, place) - starts_.begin() - 1;
}

int RecordList::at(int place) const
{
    const size_t run = run_of(place);
    return runs_[run][place - starts_[run]];
}

std::vector<int> RecordList::all() const
{
    std::vector<int> records;
    records.reserve(size());
    for (const auto& run : runs_)
        records.insert(records.end(), run.begin(), run.end());
    return records;
}

void RecordList::insert(int place, int record)
{
    if (runs_.empty()) {
        *this = RecordList(std::vector{record});
        return;
    }
    const size_t index = run_of(place);
    std::vector<int>& run = runs_[index];
    run.insert(run.begin() + (place - starts_[index]), record);
    lasts_[index] = run.back();
    std::for_each(starts_.begin() + index + 1, starts_.end(), [](int& start) { ++start; });
    if (run.size() < 2 * run_size)
        return;

    std::vector<int> second_half(run.begin() + run_size, run.end());
    run.resize(run_size);
    // The last record noted so far now ends the second half, so that of the first half goes in
    // before it.
    lasts_.insert(lasts_.begin() + index, run.back());
    starts_.insert(starts_.begin() + index + 1, starts_[index] + static_cast<int>(run_size));
    runs_.insert(runs_.begin() + index + 1, std::move(second_half));
}

void RecordList::erase(int place)
{
    const size_t index = run_of(place);
    std::vector<int>& run = runs_[index];
    run.erase(run.begin() + (place - starts_[index]));
    std::for_each(starts_.begin() + index + 1, starts_.end(), [](int& start) { --start; });
    if (!run.empty()) {
        lasts_[index] = run.back();
        return;
    }
    runs_.erase(runs_.begin() + index);
    lasts_.erase(lasts_.begin() + index);
    starts_.erase(starts_.begin() + index);
}

} // namespace tw
