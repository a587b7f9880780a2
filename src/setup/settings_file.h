#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

namespace tw {

struct Setting {
    QString name;
    QString value;
};

using Settings = std::vector<Setting>;

/// Reads "name=value" lines in UTF-8, without the blanks around either. Empty lines and those that begin with
/// "#" are skipped. A failure names the line by its number alone, since it may hold a password.
Result<Settings> read_settings_file(const Path& file);

} // namespace tw
