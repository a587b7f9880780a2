#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

/// Numbered like the options of the summary page. A hard hit is an item that matches the user's own parts.
enum class SelectAction { select_all = 1, reverse, select_hard_hits, hide, show };

/// Changes the selection flags, or hides the items that are not selected (by their deletion marks) or shows
/// all again, all or nothing. The first row is current afterwards. Code 2 when there was nothing to do.
Completion select_sol_set(Table& items, SelectAction action);

} // namespace tw
