#pragma once

#include <QString>

namespace tw {

/// The entry of the folder that differs from `name` only in letter case; `name` itself when there is none.
/// A folder is listed once and then followed by the system's change notices.
QString spelling_in_folder(const QString& folder, const QString& name);

} // namespace tw
