#pragma once

#include "platform/table/table.h"

namespace tw::sheet {

/// Copies the table, with a memo file beside it when it has memos. In the older format a time becomes its
/// date, a null its blank, and every kind of number a plain numeric column.
void write_dbf(const Table& table, const Path& file, TableFormat format);

} // namespace tw::sheet
