#pragma once

#include "core/completion.h"

namespace tw {

/// Merges the unpacked new-notice table into the notice table and then erases it. Each notice's tables are
/// checked and moved into the table folder before its row is written; the user is asked before a stored
/// notice is replaced.
Completion new_ref();

/// When the program stopped while it replaced a notice, that notice has some old files and some new ones.
/// This moves the rest in and writes its row. It does nothing otherwise, and never fails.
void finish_interrupted_merge();

} // namespace tw
