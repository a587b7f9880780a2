#pragma once

// The layout of a compound index file, for its reader and its writer. See docs/table-files.md.
namespace tw::cdx {

constexpr int page_size = 512;
/// The file begins with a tag whose keys are the names of the others, and whose records are their places.
constexpr int name_size = 10;

/// A tag's header takes two pages; the second holds its expressions.
namespace header {
constexpr int size = 2 * page_size;
constexpr int root = 0, key_size = 12, options = 14, signature = 15;
constexpr int descending = 502, condition_start = 504, condition_size = 506, expression_size = 510;
} // namespace header

enum Option { nullable = 0x02, unique = 0x04, conditional = 0x08, compact = 0x60, directory = 0x80 };

namespace node {
constexpr int kind = 0, count = 2, left = 4, right = 8, entries = 12;
enum Kind { inner = 0, root = 0x01, leaf = 0x02 };
} // namespace node

/// A leaf's entries are bit fields: a record number, how much of the key before is shared, and how much is
/// padding.
namespace leaf {
constexpr int free_bytes = 12, record_mask = 14, shared_mask = 18, pad_mask = 19;
constexpr int record_bits = 20, shared_bits = 21, pad_bits = 22, entry_size = 23, entries = 24;
} // namespace leaf

} // namespace tw::cdx
