#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

#include <QDateTime>

// The named settings and counters in trninfo.dbf. Every value is text, and names are matched whole.
namespace tw {

/// Empty when there is no such setting. A password comes back in the clear.
QString getkey(const QString& name);
/// A password is stored protected for this user. A name is cut to 40 characters, here and in `getkey`.
bool putkey(const QString& name, const QString& value);
/// Adds 1 to the counter and returns it; the first draw gives 1.
qint64 newkey(const QString& name);

/// The setting without its outer blanks, or the default when nothing is left.
QString getkey_or(const QString& name, const QString& otherwise);
/// The whole number that the setting begins with; 0 when there is none.
int getkey_number(const QString& name);
/// True for "yes" or "T" and false for "no" or "F", in any letter case; anything else gives the default.
bool getkey_flag(const QString& name, bool otherwise = false);
/// Stores "yes" or "no".
void putkey_flag(const QString& name, bool flag);
/// When the setting was last written; a midnight in 1945 when there is none.
QDateTime getkey_uptime(const QString& name);

/// Whether the setting of that name is stored protected, and must never be shown or listed.
bool is_password_key(const QString& name);
/// The names of all such settings.
const QStringList& password_keys();
/// When the setting holds a password that this user's key cannot open, as after the key store came from
/// another account or machine: the text that says so, and where to enter it again. Empty otherwise.
QString unreadable_password(const QString& name);

// Scripts give these two a scope and an id before the name, which mean nothing in a single-user program.

QString get_ss_value_ss_tid(const QString& name, bool keep_blanks = false);
Completion put_ss_value(const QString& name, const QString& value);

/// The next record id of a contract table, from the counter "idnk01" to "idnk06".
int idnnam_to_new_identity(const QString& id_name);

inline const QString key_store_name = "trninfo.dbf";

/// Makes a new key store with its seed rows in place of any in the folder, still without the long-value
/// column.
void trninfo(const Path& folder = {});
/// Opens the key store as `pub_inf_tab`, first adding any column of its layout that it lacks, and nulls to
/// the long-value column, unless somebody else has the table open. Without the long-value column it runs with
/// shorter values; without another column it fails.
Completion open_key_store(const Path& file);

} // namespace tw
