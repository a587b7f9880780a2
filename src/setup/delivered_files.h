#pragma once

#include "platform/base/path.h"

// The files that come with the program, such as report layouts and local pages: share/ in the sources.
namespace tw {

/// Found from the running program, in a build and in an installation alike.
Path delivered_files_folder();

/// Copies a folder's files and sub-folders over those of the target, passing over what is the same already.
void copy_delivered_files(const Path& source, const Path& target);

} // namespace tw
