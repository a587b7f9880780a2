#pragma once

#include <QString>

namespace tw {

/// Loads a plugin from lib/tarnwick/ beside the program's own folder, and returns its C function of that
/// name. Large libraries lie in plugins so that the program starts without them. Throws when it is missing.
QFunctionPointer plugin_entry(const QString& plugin, const char* function);

} // namespace tw
