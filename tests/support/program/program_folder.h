#pragma once

#include "core/key_store.h"
#include "core/pub.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"
#include "support/unsynced_file_system.h"

namespace tw::test {

/// A program that has started in a fresh folder, made by the real set-up, and shows no screen: the folder is
/// the current one, `pub` is filled in, the hooks are wired and start-up's tables are open.
class ProgramFolder : public testing::Test {
protected:
    ProgramFolder();
    ~ProgramFolder() override;

    /// Closes everything and lets go of the folder, with no exit backup and no clean-up.
    void stop();
    /// Starts anew, with a fresh `pub`; the hooks stay as the test has set them. Gives the status text.
    Result<QString> restart();

    /// `folder / "notices.dbf"`
    TempFolder folder;
    ScriptedDialogs dialogs;

private:
    UnsyncedFileSystem unsynced_;
};

} // namespace tw::test
