/*
 * Sets up the Qt application, connects the program's parts and hands control to tw2_main, whose
 * result becomes the exit code. The main window is built only when the callback given to
 * connect_main_window is called.
 */
#include "app/main_window.h"
#include "app/wiring.h"
#include "core/error_trap.h"
#include "core/program_hooks.h"
#include "core/start_up.h"
#include "platform/ui/desk.h"
#include "platform/ui/look.h"
#include "platform/ui/screen_dialogs.h"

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
    using namespace tw;

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::apply_look();
    ui::set_guard([](const ui::Handler& handler) { run_trapped(handler); });
    const ui::ScreenDialogs boxes;

    // Declared after the application, so that on return the window is destroyed first.
    std::optional<ui::Desk> window;
    wire_program();
    connect_main_window([&] { window.emplace(main_window_caption).show_filling_display(); });
    program_hooks.exit_process = exit_at_once;
    return tw2_main();
}
