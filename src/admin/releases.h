#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

// Asking the maker for the current release of the program, and fetching it. "Import Notice" installs it.

namespace tw {

struct Release {
    QString version;
    /// Where it lies on the release site.
    QString sub_folder;
};

/// The release that is offered in place of the running version. Code 2 says that there is none.
Result<Release> get_tarnwick_dnl_version(const QString& running_version, const QString& query_url);

/// Fetches the release package into the folder. Its full name comes back after a failure too, but then
/// there is no such file.
Result<Path> download_tarnwick_sw_release(
    const QString& home_url, const QString& sub_folder, const Path& local_folder);

QString get_tarnwick_www_home_url();

/// The whole errand, with the user's consent. It succeeds when the package is there and the program is to
/// end. `show_step` is told what is being waited for.
Completion download_software(const std::function<void(const QString&)>& show_step);

} // namespace tw
