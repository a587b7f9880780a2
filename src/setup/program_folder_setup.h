#pragma once

#include "setup/settings_file.h"

namespace tw {

/// Makes a working program folder, or refreshes one: stores the settings and renews the delivered files, but
/// makes stored data and the start parameters only where they are missing. Refuses a folder that is in use.
/// The folder is the current one afterwards, with nothing open in it.
Completion set_up_program_folder(const Path& folder, const Settings& settings = {});

} // namespace tw
