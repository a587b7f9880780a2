#pragma once

#include "core/completion.h"

namespace tw {

/// The end of a clean run: writes the exit backup when one is due, closes the stored data and erases the work
/// files. Fails with the backup's text, and leaves the program folder's work files then.
Completion shut_down();

} // namespace tw
