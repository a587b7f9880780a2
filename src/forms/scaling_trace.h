#pragma once

class QWidget;

namespace tw {

/// A developer's aid. While a script has set `pub_ceg_tab` to the alias of an open table, each member that is
/// scaled adds a row to it, in those of these columns that it has: `objnam_ceg` (the full name), `action_ceg`
/// ("enter" or "scale"), `factor_ceg`, and the flags `fontsw_ceg` and `colmsw_ceg`, which say whether its
/// font and its columns are scaled too.
void trace_scaling(const QWidget& member, double factor);

} // namespace tw
