#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

namespace tw {

/// Has the converter in that folder write a saved page as plain text, to a new work file unless one is named.
/// The name comes back after a failure too.
Result<Path> htm_filename_to_txt_filename(
    const Path& page, const Path& folder, const Path& prototype = {}, const Path& target = {});

} // namespace tw
