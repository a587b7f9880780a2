#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers SQL pass-through to scripts, which know a connection by its handle.
void add_sql_operations(Operations& operations);

} // namespace tw
