#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

// One run of the program: its folder, its hold on that folder, and its end.
namespace tw {

inline const QString marker_name = "mxs_twx.txt";

/// Sets the folders in `pub` from the program folder, and makes that the current folder.
void enter_program_folder(const Path& folder);

/// Takes the single-user marker, a lock that dies with the process, and then opens the journal.
/// False, with nothing changed, when another process holds it.
bool take_program_folder();

/// Closes every table, the contract database and the journal, so that the files can be copied or replaced.
/// The marker stays, and keeps a second copy of the program out meanwhile.
void close_stored_data();
/// The same, and lets go of the marker.
void release_program_folder();

/// Ends the program at once, with no exit backup and no clean-up: after a restore, or an untrapped error.
/// (For the ordinary end, close the main screen.) It returns only in a test.
void end_program(int exit_code = 0);
/// The exit code, once `end_program` has been called in this run.
std::optional<int> program_ended();

} // namespace tw
