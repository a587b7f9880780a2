#pragma once

#include <QString>

namespace tw {

/// Whether a file's name fits a pattern in any letter case: "?" is one character and "*" any number of them.
/// A closing ".*" also fits a name without an extension, so "*.*" fits every name.
bool matches_wildcards(const QString& name, const QString& pattern);

} // namespace tw
