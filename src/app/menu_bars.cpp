#include "app/menu_bars.h"

#include "app/main_window.h"
#include "platform/ui/desk.h"

namespace tw {
namespace {

using ui::Menu;

/// The names are those that wiring.cpp registers.
Menu::Entry opens(const QString& caption, const QString& screen)
{
    return {caption, [screen] { ui::open_screen(screen); }};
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
