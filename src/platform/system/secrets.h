#pragma once

#include <QString>

// Passwords at rest, sealed with a key that lies in the user's configuration folder and nowhere else: a copy
// of the program folder, or a backup of it, gives none of them away.
namespace tw {

/// Printable text that only this user can open. The empty secret stays empty. Makes the key on first use,
/// and throws when it cannot be kept.
QString protect_secret(const QString& secret);

/// The secret in the clear. Text that was never protected comes back as it is; a protected one that this
/// user's key does not open reads as empty.
QString reveal_secret(const QString& stored);

bool is_protected_secret(const QString& stored);

/// A protected secret that this user's key does not open, as when it was sealed by another user or on another
/// machine.
bool is_unreadable_secret(const QString& stored);

} // namespace tw
