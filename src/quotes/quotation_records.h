#pragma once

#include "platform/table/table.h"

namespace tw {

/// What the layout `qot_rpt1` runs over: each quote line with its extension text unpacked and its codes in
/// words, repeated for each price that it offers. A line that offers none still has one row.
Table quotation_records(const Table& lines);

} // namespace tw
