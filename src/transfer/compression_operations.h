#pragma once

#include "core/script_types.h"

namespace tw {

void add_compression_operations(Operations& operations);

} // namespace tw
