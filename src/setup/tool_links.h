#pragma once

#include "platform/base/path.h"

namespace tw {

/// Links tarnwick-tool under the name of each outside program that it answers for, in the program folder and
/// in this user's WinZip folder, and links the machine's 7-Zip console when there is one.
void link_outside_programs(const Path& program_folder);

} // namespace tw
