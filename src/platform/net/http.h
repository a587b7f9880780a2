#pragma once

#include "platform/base/path.h"

namespace tw {

enum class Fetch { done, not_found, failed };

/// Writes what an HTTP or HTTPS address returns into the file, following redirects. An error status, a reply
/// cut short and a dead connection all fail, and leave no file; a failure puts why into `cause`, if given.
[[nodiscard]] Fetch fetch_url(const QString& url, const Path& file, QString* cause = nullptr);

} // namespace tw
