#pragma once

#include <QString>

#include <optional>

// The registry: one small file in the user's configuration folder. Key paths and entry names are matched in
// any letter case, and the empty entry name is a key's default value.
namespace tw {

/// The values are the numbers by which scripts name them.
enum class TopKey : qint32 {
    classes_root = -2147483647 - 1,
    current_user = -2147483647,
    local_machine = -2147483646,
};

/// A key exists when it, or a key below it, has been written to.
bool has_registry_key(TopKey top, const QString& sub_key);
std::optional<QString> read_registry(TopKey top, const QString& sub_key, const QString& entry);
/// Makes the key when it is missing.
void write_registry(TopKey top, const QString& sub_key, const QString& entry, const QString& value);

} // namespace tw
