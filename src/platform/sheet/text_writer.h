#pragma once

#include "platform/table/table.h"

// A table as lines of text in the code page, one for each row, without its memos. Flags are "T" and "F".
namespace tw::sheet {

/// Text stands in double quotes, its own ones doubled; dates are month/day/year.
void write_delimited(const Table& table, const Path& file, QChar separator);
/// Every field has its column's width, numbers to the right; dates are yyyymmdd.
void write_fixed_width(const Table& table, const Path& file);

} // namespace tw::sheet
