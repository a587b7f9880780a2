#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers the text, date, file, outside-program and machine utilities to scripts.
void add_utility_operations(Operations& operations);

} // namespace tw
