#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers the intake's operations to scripts.
void add_intake_operations(Operations& operations);

} // namespace tw
