#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers scripts those form services that need no screen.
void add_forms_operations(Operations& operations);

} // namespace tw
