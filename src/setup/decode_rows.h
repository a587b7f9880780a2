#pragma once

#include "platform/base/path.h"

namespace tw {

/// Makes the decode table with the code lists that come with the program. A package may replace it.
void build_decode_table(const Path& file);

} // namespace tw
