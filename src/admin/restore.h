#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

namespace tw {

/// Closes all stored data and puts the archive's files into the program folder, wherever that lay when the
/// archive was made. Nothing is replaced until all of them lie unpacked on the disk, so a bad archive or a
/// full disk changes nothing. It needs no key store. The program must end afterwards.
Completion twx_restore_function(const Path& archive);

} // namespace tw
