#pragma once

#include "core/completion.h"

namespace tw {

/// The two-letter state of a shipping point such as "Dayton, OH 45402" or "Dayton OH".
/// A state that is written out gives its first two letters.
Result<QString> city_state_string_to_state(const QString& text);

/// The last word that ends in a letter, in upper case, when it has two characters; otherwise empty.
QString addr_line_to_state_abrev(const QString& text);

} // namespace tw
