#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

namespace tw {

/// Waits, at doubling intervals and with a notice on the screen, until the file is available.
Completion wait_for_file(const Path& file, int maximum_seconds, Decimal first_interval);

/// Whether the file can be opened for reading and writing and is not empty. Its length is left in the code of
/// `pub_comp`.
bool filename_to_file_available_flag(const Path& file);

} // namespace tw
