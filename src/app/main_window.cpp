#include "app/main_window.h"

#include "app/menu_bars.h"
#include "core/interpreter.h"
#include "core/program_hooks.h"
#include "intake/screens/notice_list_screen.h"
#include "intake/screens/service_screen.h"
#include "platform/base/waiting.h"

#include <QApplication>

namespace tw {
namespace {

/// A script has its screen's handler to return to, which may still wait on a transfer or show a box.
void quit_when_idle(int milliseconds = 0)
{
    QTimer::singleShot(milliseconds, &desk(), [] {
        if (Waiting::is_active() || QApplication::activeModalWidget())
            return quit_when_idle(50);
        guard(close_main_screen);
    });
}

} // namespace

void connect_main_window(std::function<void()> open_window)
{
    program_hooks.install_menu_bar = [open_window](const QString& name) {
        open_window();
        install_menu_bar(name);
        interpreter().on_quit = [] { quit_when_idle(); };
    };
    program_hooks.run_main_screen = [](const QString& screen, const QString& status) {
        screen == "service_sol" ? ServiceScreen(status).run_modal() : NoticeListScreen(status).run_modal();
    };
}

void close_main_screen()
{
    if (!desk().screens().empty())
        desk().screens().front()->request_close();
}

} // namespace tw
