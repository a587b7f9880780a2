#include "platform/table/key_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <utility>

// Comparing whole keys waits for memory at every step. So the beginning of each key is squeezed into a number
// that travels with its record; those are sorted digit by digit, and only equal ones are then compared in
// full.
namespace tw {
namespace {

/// A key's squeezed beginning in the upper half, its record number in the lower.
using Entry = std::uint64_t;
constexpr int half = 32;

/// Puts the sum of those before it in the place of each count.
void turn_into_starts(auto& counts)
{
    unsigned sum = 0;
    for (auto& count : counts)
        sum += std::exchange(count, sum);
}

/// Reckons with only the byte values that occur at each place: ten digits fit where four bytes would.
class Squeezer {
public:
    Squeezer(std::string_view keys, size_t key_size) : ranks_(std::min<size_t>(key_size, 32))
    {
        for (size_t start = 0; start < keys.size(); start += key_size) {
            for (size_t place = 0; place < ranks_.size(); ++place)
                ranks_[place][static_cast<unsigned char>(keys[start + place])] = 1;
        }
        for (size_t place = 0; place < ranks_.size() && range_ >> half == 0; ++place) {
            auto& ranks = ranks_[place];
            const unsigned values = std::reduce(ranks.begin(), ranks.end(), 0u);
            turn_into_starts(ranks);
            if (values > 1)
                places_.push_back({place, values});
            range_ *= values;
        }
    }

    Entry squeeze(std::string_view key) const
    {
        Entry number = 0;
        for (const auto& [place, values] : places_)
            number = number * values + ranks_[place][static_cast<unsigned char>(key[place])];
        return number >> std::max(static_cast<int>(std::bit_width(range_)) - half, 0);
    }

private:
    struct Place {
        size_t place;
        unsigned values;
    };

    std::vector<std::array<std::uint16_t, 256>> ranks_;
    /// Those at which keys differ.
    std::vector<Place> places_;
    Entry range_ = 1;
};

void sort_by_upper_half(std::vector<Entry>& entries)
{
    constexpr int digit_bits = 11;
    std::vector<Entry> moved(entries.size());
    for (int shift = half; shift < 2 * half; shift += digit_bits) {
        const auto digit = [shift](Entry entry) { return entry >> shift & ((1 << digit_bits) - 1); };
        std::array<unsigned, 1 << digit_bits> places{};
        for (const Entry entry : entries)
            ++places[digit(entry)];
        turn_into_starts(places);
        for (const Entry entry : entries)
            moved[places[digit(entry)]++] = entry;
        entries.swap(moved);
    }
}

} // namespace

std::vector<int> sorted_by_key(std::vector<int> records, std::string_view keys, size_t key_size)
{
    const auto key = [&](int record) { return keys.substr((record - 1) * key_size, key_size); };
    if (std::ranges::is_sorted(records, {}, key))
        return records;

    const Squeezer squeezer(keys, key_size);
    std::vector<Entry> entries(records.size());
    std::ranges::transform(
        records, entries.begin(), [&](int record) { return squeezer.squeeze(key(record)) << half | record; });
    sort_by_upper_half(entries);
    std::ranges::transform(entries, records.begin(), [](Entry entry) { return static_cast<int>(entry); });

    for (size_t first = 0, end = 1; first < entries.size(); first = end++) {
        while (end < entries.size() && entries[end] >> half == entries[first] >> half)
            ++end;
        if (end - first > 1)
            std::ranges::stable_sort(records.begin() + first, records.begin() + end, {}, key);
    }
    return records;
}

} // namespace tw
