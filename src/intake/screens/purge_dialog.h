#pragma once

#include <QString>

namespace tw {

/// Asks whether to purge the notice or quote file of that reference. Its check box switches the question off
/// for good, whatever the answer is.
bool puref_ok(const QString& reference);

} // namespace tw
