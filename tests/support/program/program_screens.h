#pragma once

#include "app/menu_bars.h"
#include "support/program/program_folder.h"
#include "support/user.h"

namespace tw::test {

/// A program that has started, with its main window and full menu bar, and a user in front of it.
class ProgramScreens : public ProgramFolder {
protected:
    /// In a main window of that size.
    explicit ProgramScreens(QSize window = {1366, 700}) : user(window) { install_menu_bar("full_menu"); }

    /// Chooses the menu entry, which opens a modal screen; takes the steps there, and closes it.
    void in_screen(const QString& menu_entry, const std::function<void()>& steps)
    {
        user.expect_screen({}, [&] {
            ui::Screen& opened = user.screen();
            steps();
            opened.close();
        });
        user.choose_menu(menu_entry);
    }

    User user;
};

} // namespace tw::test
