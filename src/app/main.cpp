#include "app/wiring.h"
#include "core/program_hooks.h"
#include "core/start_up.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

/// Screens may be open and their handlers under way, so nothing is unwound or destroyed.
[[noreturn]] void exit_at_once(int exit_code)
{
    std::fflush(nullptr);
    std::_Exit(exit_code);
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    tw::wire_program();
    tw::program_hooks.exit_process = exit_at_once;
    return tw::tw2_main();
}
