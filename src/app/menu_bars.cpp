#include "app/menu_bars.h"

#include "app/main_window.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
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
                // Opening a screen is no operation, and leaves the last outcome as it was.
                try {
                    ui::open_screen(screen);
                } catch (const Error& error) {
                    if (!is_disk_full(error))
                        throw;
                    ui::tell_front_screen(
                        full_disk_text(fmt("'%1' could not be opened", QString(caption).remove('&'))));
                }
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
