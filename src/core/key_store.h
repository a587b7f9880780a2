#pragma once

#include <QString>

// The named settings and counters in trninfo.dbf. Every value is text, and names are matched whole.
namespace tw {

/// Empty when there is no such setting. A password comes back in the clear.
QString getkey(const QString& name);
/// A password is stored protected for this user.
bool putkey(const QString& name, const QString& value);
/// Adds 1 to the counter and returns it; the first draw gives 1.
qint64 newkey(const QString& name);

} // namespace tw
