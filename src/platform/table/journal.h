#pragma once

#include "platform/table/cached_file.h"

namespace tw {

/// Writes out and syncs the changes of all the files, or of none: what they overwrite goes into the journal
/// first, if there is one, and is put back after a failure.
void write_together(const std::vector<CachedFile*>& files);

/// Whether a failed write could not be put back either. Its files then need their changes kept in memory.
bool is_repair_owed();
/// Tries that again, and throws when it still fails. It must come before a table file is opened or changed.
void make_owed_repair();

} // namespace tw
