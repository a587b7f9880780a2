#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers the core's operations to scripts.
void add_core_operations(Operations& operations);

} // namespace tw
