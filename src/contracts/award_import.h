#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

namespace tw {

/// Turns the rows of an award table (code c66) into contracts and line items; what is stored already stays as
/// it is. It goes row by row, so after a failure another import adds just what is missing.
Completion c66_to_db(const Path& award_table);

} // namespace tw
