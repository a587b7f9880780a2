#pragma once

#include <string_view>
#include <vector>

namespace tw {

/// Sorts rising record numbers by their keys, leaving those with equal keys as they come. `keys` holds the
/// key of every record, one after the other.
std::vector<int> sorted_by_key(std::vector<int> records, std::string_view keys, size_t key_size);

} // namespace tw
