#pragma once

#include "platform/table/table.h"

namespace tw {

/// Which items "next" and "prior" stop at, numbered like the options that choose it.
enum class StepFilter { any = 1, selected, not_selected };

/// Goes to the next item (`step` +1) or the one before (-1) that the filter takes, in the table's order.
/// False, with the current item unchanged, when there is none.
bool step_to_item(Table& items, StepFilter filter, int step);

/// What to tell the user then.
QString no_more_items(StepFilter filter);

/// Whether any item lies beyond the current one in that direction, whatever the filter.
bool has_item_beyond(const Table& items, int step);

} // namespace tw
