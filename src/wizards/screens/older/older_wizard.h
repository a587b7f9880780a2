#pragma once

#include "core/script_types.h"
#include "platform/table/table.h"

namespace tw {

/// Leads the user through the seven pages, for the current row of `items` or, with `update_qtb_only`, for
/// the current row of the line table. `part_numbers` need not be open. The result is 0 when the quote has
/// been stored and 1 after Cancel; it is missing when there is nothing to quote.
Result<int> quot_top(bool update_qtb_only, const Table& items, const Table& part_numbers);

/// The menu's way in: quotes the current notice's first selected item, else its first. A message box says
/// when that cannot be done.
void quote_current_notice_in_older_wizard();

/// Offers `quot_top` to scripts, which name the tables by their aliases and get 1 for any failure.
void add_older_wizard_operations(Operations& operations);

} // namespace tw
