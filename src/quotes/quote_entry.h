#pragma once

#include "core/completion.h"
#include "quotes/quote_work.h"

namespace tw {

/// The quote wizard; app/wiring.cpp connects it. It returns when the wizard has closed: with success when
/// the user saved into the work row, otherwise with "Quote process cancelled.". The tables stay the caller's.
inline std::function<Completion(QuoteWork& work)> twx_client_quot;

/// Whether the items, or with `update_qtb_only` the line table, stand on a row that can be quoted.
bool has_item_to_quote(bool update_qtb_only, const Table& items);

/// Quotes the notice's current item through the wizard, and stores the result. With `update_qtb_only` the
/// quote continues the current row of the line table instead of the item's newest line.
/// Fails, with nothing stored, when there is no item or the user cancels.
Completion quote_item_function(bool update_qtb_only, const NoticeTables& notice);

/// Stores a saved work row, all or nothing: in place of the line that it started from while that is not
/// completed, otherwise as a new line; and as the default line when the row asks for it.
Completion qtb_row_to_database(const Fields& work_row);

} // namespace tw
