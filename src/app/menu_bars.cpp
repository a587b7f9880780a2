#include "app/menu_bars.h"

#include "app/main_window.h"
#include "core/completion.h"
#include "platform/ui/desk.h"
#include "platform/ui/guard.h"

namespace tw {
namespace {

using ui::Menu;

/// The names are those that wiring.cpp registers.
/// A screen that needs work files of its own cannot open on a full disk, and says which it was.
Menu::Entry opens(const QString& caption, const QString& screen)
{
    return {caption, [caption, screen] {
                const Completion opened = unless_disk_full([&] {
                    ui::open_screen(screen);
                    return Completion(0, {});
                });
                if (opened.is_disk_full())
                    ui::tell_front_screen(
                        full_disk_text(fmt("'%1' could not be opened", QString(caption).remove('&'))));
            }};
}

Menu tarnwick_menu()
{
    return {"&Tarnwick",
        {
            opens("&Company SetUp", "demographics"),
            opens("&Maintenance", "maintenance"),
            opens("&Diagnostics", "diagnostic"),
            {},
            {"E&xit", close_main_screen},
        }};
}

std::vector<Menu> full_menu()
{
    return {
        tarnwick_menu(),
        {"&Solicitations",
            {opens("Solicitation &Query", "sol_query"), opens("Tarnwick &Library", "web_library")}},
        {"&Quotes",
            {opens("Quote &Files", "quote_a"), opens("Quotation &History", "qt_view"), {},
                opens("&Older Quote Wizard", "quot_top")}},
        {"&Contracts",
            {opens("Contracts &Manager", "contract_form"), opens("&Terms of Payment", "terms"),
                opens("Contracts &Setup", "setup_contracts")}},
    };
}

} // namespace

void install_menu_bar(const QString& name)
{
    ui::desk().set_menus(name == "sclient" ? std::vector{tarnwick_menu()} : full_menu());
}

} // namespace tw
