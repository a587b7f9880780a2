#pragma once

#include <QString>

namespace tw {

/// Lets start-up install a menu bar and run the main screen, and lets a script's QUIT close that screen.
/// `open_window` is called before the main window is first needed.
void connect_main_window(std::function<void()> open_window);

/// Ends the run in the ordinary way, unless a screen has unsaved edits.
void close_main_screen();

} // namespace tw
