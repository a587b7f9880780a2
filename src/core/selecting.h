#pragma once

#include "core/interpreter.h"

// An operation that opens or builds a table for a script leaves it selected.
namespace tw {

inline Table selecting(const Table& table)
{
    return interpreter().selected = table;
}

inline Result<Table> selecting(const Result<Table>& table)
{
    if (table.has_value())
        selecting(*table);
    return table;
}

} // namespace tw
