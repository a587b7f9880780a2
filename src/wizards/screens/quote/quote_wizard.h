#pragma once

#include "core/completion.h"
#include "quotes/quote_work.h"

namespace tw {

/// Leads the user through the twelve pages. Succeeds when the quote has been saved into the work row;
/// otherwise fails with "Quote process cancelled.".
Completion run_quote_wizard(QuoteWork& work);

} // namespace tw
