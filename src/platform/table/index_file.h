#pragma once

#include "platform/table/order.h"

// A table's compound index file. We read only what its tags are, never their keys, and write it whole.
namespace tw {

struct TagToStore {
    const Tag& tag;
    const Order& order;
    bool is_nullable;
};

/// None when there is no such file; throws when it is damaged.
std::vector<Tag> read_index_file(const Path& file);
/// By rename.
void write_index_file(const Path& file, std::vector<TagToStore> tags);
/// Whether the file has room for the tag's name and expressions.
bool fits_index_file(const Tag& tag);

} // namespace tw
