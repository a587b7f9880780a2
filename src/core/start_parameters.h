#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

namespace tw {

inline const QString start_parameter_name = "Trn2strt.txt";

/// Runs a start-parameter file, a statement to each line. One that cannot be read is reported in a box and
/// gives code 1; a statement that fails throws.
Completion lparms(const Path& file);

} // namespace tw
