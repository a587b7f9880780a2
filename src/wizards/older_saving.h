#pragma once

#include "wizards/older_quote.h"

namespace tw {

/// Stores the quote, all or nothing: in place of the item's line or as a new one, and as the default line
/// when there is none or the user has asked for it. What the twelve-page wizard wrote into the item's line,
/// and this one has no box for, is kept.
void save_older_quote(const OlderQuote& quote);

} // namespace tw
