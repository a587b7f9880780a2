#pragma once

#include "platform/system/process.h"

namespace tw {

/// Runs a batch file and waits for it. A line is a drive ("C:"), CD, DEL, REM, PAUSE, EXIT, or a command line
/// whose output ">" may send to a file. A change of folder holds for the batch alone, and PAUSE does not
/// wait.
///
/// The run stops at the first command that fails, and its outcome is the batch's. Throws when the file cannot
/// be read or a folder is missing. The limit holds for each command.
ProgramRun run_batch_file(const Path& file, const RunOptions& options = {});

} // namespace tw
