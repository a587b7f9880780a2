#pragma once

#include "platform/base/path.h"

#include <memory>
#include <zip.h>

namespace tw {

/// An archive that libzip has open; changes that were not written are dropped with it.
using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// Throws when libzip cannot open it with those flags.
ZipHandle open_zip(const Path& archive, int flags);

} // namespace tw
