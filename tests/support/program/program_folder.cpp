/*
 * Starts the whole program in a temporary folder before a test body runs and lets go of it
 * afterwards. Set-up must come before `restart()`, which begins with `stop()` and so serves the
 * first start as well as later ones.
 */
#include "support/program/program_folder.h"

#include "app/wiring.h"
#include "core/interpreter.h"
#include "core/program_hooks.h"
#include "core/run.h"
#include "core/start_up.h"
#include "setup/program_folder_setup.h"

#include <QDir>

namespace tw::test {

ProgramFolder::ProgramFolder()
{
    pub = {};
    program_hooks = {};
    wire_program();
    const Completion made = set_up_program_folder(folder.path());
    EXPECT_TRUE(made) << made.text().toStdString();
    const auto status = restart();
    EXPECT_TRUE(status) << status.text().toStdString();
}

ProgramFolder::~ProgramFolder()
{
    tolerate([this] { stop(); });
    program_hooks = {};
    // The folder member is destroyed only after this body, so the process moves out of it first.
    QDir::setCurrent(QDir::tempPath());
}

void ProgramFolder::stop()
{
    release_program_folder();
    pub = {};
}

Result<QString> ProgramFolder::restart()
{
    stop();
    interpreter().has_quit = false;
    enter_program_folder(folder.path());
    EXPECT_TRUE(take_program_folder());
    auto status = start_up();
    pub.pub_twx_status = RunState::running;
    return status;
}

} // namespace tw::test
