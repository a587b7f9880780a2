#pragma once

#include "wizards/older_quote.h"

namespace tw {

/// Asks the maker what the bid board wants for a solicitation of Columbus, if the user allows it. A reply
/// that is accepted goes into the scratch table, and sets the quote's quantities and terms. The outcome is
/// for the status line: the quote goes on whatever it is.
Completion query_solicitation(OlderQuote& quote);

/// The second half of that, for the maker's one-line reply.
Completion take_solicitation_reply(OlderQuote& quote, const QString& reply);

} // namespace tw
