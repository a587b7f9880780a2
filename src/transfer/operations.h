#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers downloads, uploads, compression and e-mail to scripts.
void add_transfer_operations(Operations& operations);

} // namespace tw
