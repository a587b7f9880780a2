#include "app/main_window.h"

#include "app/menu_bars.h"
#include "core/interpreter.h"
#include "core/program_hooks.h"
#include "intake/screens/notice_list_screen.h"
#include "intake/screens/service_screen.h"

namespace tw {

void connect_main_window(std::function<void()> open_window)
{
    program_hooks.install_menu_bar = [open_window](const QString& name) {
        open_window();
        install_menu_bar(name);
        // Later, because the script still has its screen's handler to return to.
        interpreter().on_quit = [] { QTimer::singleShot(0, &desk(), [] { guard(close_main_screen); }); };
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
