#pragma once

#include <QString>

namespace tw {

/// The text with asterisks for whatever follows "PWD=" or "PASSWORD=", as in a connection string.
QString without_passwords(QString text);

} // namespace tw
