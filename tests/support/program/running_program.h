#pragma once

#include "platform/base/file_system.h"
#include "support/program/program_folder.h"

namespace tw::test {

/// The fixture outside a test, for the benchmarks. Unlike a test, it syncs what it stores.
class RunningProgram : public ProgramFolder {
public:
    using ProgramFolder::folder;
    using ProgramFolder::restart;

private:
    void TestBody() override {}

    FileSystem real_;
    Substitute<FileSystem> in_place_{real_};
};

} // namespace tw::test
