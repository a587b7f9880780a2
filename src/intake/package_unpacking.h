#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

// From a package file to its members in the program folder, with the tool that the setting `zip_sw` chooses.
// The decode table must be closed meanwhile.
namespace tw {

/// Erases the package once its members are in, and sets "release unzipped?" so that they are processed even
/// if the program stops now. A package that fails stays where it is. `comspec_ok` allows PKZIP to run.
Completion unzip_release_file(const Path& package, bool comspec_ok = true);
/// Its two halves, for a caller that keeps the package until it has been processed as well.
Completion unzip_and_keep(const Path& package, bool comspec_ok = true);
void discard_package(const Path& package);

/// For a file from the download area, which is processed at once.
Completion unzip_downloaded_file(const Path& archive);

} // namespace tw
