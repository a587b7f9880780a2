#pragma once

#include "platform/base/path.h"

namespace tw::test {

Path source_folder();
/// A program of this build, such as "tarnwick-setup".
Path built_program(const QString& name);

} // namespace tw::test
