#pragma once

#include "platform/base/file_system.h"
#include "platform/base/seam.h"

namespace tw::test {

/// While it lives, nothing waits for the disk: no test cuts the power, and syncing is most of a test's time.
class UnsyncedFileSystem : public FileSystem {
public:
    std::unique_ptr<File> open(const Path& file, OpenMode mode) override;
    void sync_folder(const Path&) override {}

private:
    Substitute<FileSystem> in_place_{*this};
};

} // namespace tw::test
