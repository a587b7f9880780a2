#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers the administration's operations to scripts.
void add_admin_operations(Operations& operations);

} // namespace tw
