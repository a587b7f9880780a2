#pragma once

#include "platform/table/row.h"

namespace tw {

/// Runs the screen of one quote file, `qta_main`, until the user closes it.
void quote_b(const Row& quote_file);

} // namespace tw
