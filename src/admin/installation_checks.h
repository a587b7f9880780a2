#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// What the diagnostics screen finds out. The text of each check is its finding, whether it passed or not.

namespace tw {

Completion check_command_interpreter();
Completion check_running_version();
Completion check_latest_version();

/// Has a batch file erase a file in the program folder.
Completion check_run_facility();

Completion check_decompress_facility();

/// The cursor `sys_inf`: a copy of the key store without the user's own entries and without any password.
Table listable_settings();

} // namespace tw
