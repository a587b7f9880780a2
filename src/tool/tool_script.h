#pragma once

#include "platform/base/error.h"
#include "platform/base/path.h"

#include <QStringList>

// What the scripted tools have in common.
namespace tw {

/// What follows the prefix in the argument that begins with it; throws when none does.
QString option_value(const QStringList& arguments, const QString& prefix);

/// The lines of a script or parameter file, which is in UTF-8.
QStringList script_lines(const Path& file);

/// Names the command only, since the rest of its line may be a password.
Error unknown_command(const QString& command);

} // namespace tw
