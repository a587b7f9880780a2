#pragma once

namespace tw {

/// The menu's way to the quote files: their list, `qta_top`, or at once the only one.
void quote_a();

} // namespace tw
