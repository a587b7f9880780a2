/*
 * Turns the macros SOURCE_FOLDER and BUILD_FOLDER into paths for tests.
 */
#include "support/locations.h"

namespace tw::test {

Path source_folder()
{
    return SOURCE_FOLDER;
}

Path built_program(const QString& name)
{
    return Path(BUILD_FOLDER) / "bin" / name;
}

} // namespace tw::test
