#pragma once

#include "core/completion.h"

namespace tw {

/// Opens the contracts screen, `contract`, and returns when it has closed.
Completion contract_form();

} // namespace tw
