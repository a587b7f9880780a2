#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

namespace tw {

/// The version of this program, which every start stores under "Tarnwick version".
inline const QString program_version = "3.00.060813";
inline const QString main_window_caption = "Tarnwick 3.0";

/// The whole life of the program in the current folder, from start-up over the main screen to shutdown.
/// Returns the exit code: 0 after a clean run.
int tw2_main(bool development = false);

/// Start-up in a folder that has been entered and taken, as far as the screens: opens the tables, runs the
/// start parameters and brings the stored data up to date. Gives the text for the main screen's status line.
Result<QString> start_up();

/// Opens the main screen that the start parameters chose, and returns when it has closed.
void notice_a(const QString& status);

/// The user's desktop folder, ending in a separator.
Path get_desktop();
/// The machine's name.
QString get_sys_nodeid();

} // namespace tw
