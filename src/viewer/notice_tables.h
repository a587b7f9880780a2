#pragma once

#include "platform/table/table.h"

namespace tw {

/// The open tables of one notice. The current item is the current row of `items`.
/// A table that the notice lacks, or that its opener does not need, is not open.
struct NoticeTables {
    Table items;          ///< a12
    Table history;        ///< a13
    Table destinations;   ///< a14
    Table part_numbers;   ///< a15
    Table documents;      ///< a16
    Table product_ranges; ///< a17
};

} // namespace tw
