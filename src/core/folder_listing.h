#pragma once

#include "platform/table/table.h"

// A folder listing (table code c79) has a row for each file and sub-folder: the file's name `filnam_c79`, the
// folder flag `fldflg_c79`, the level `lvl_no_c79`, the size `bsznum_c79` and its text `bszdes_c79`, the
// times of creation `bldtme_c79` and last change `modtme_c79`, and `folder_c79`: the folder that holds the
// file, or the sub-folder itself. It is a work table unless a file is named.
namespace tw {

Table build_c79(const Path& file = {});

/// On its first row. The folder's entries are level 1; a sub-folder's row follows its contents, and one whose
/// name begins with a period is passed over. A missing folder has no rows, and no link is entered.
Table folder_to_c79_tab(const Path& folder, bool recurse, const Path& file = {});

/// Here each visited folder, the first included, has a row before its files and shares their level, and
/// `bldtme_c79` holds the time of the last change. The pattern chooses among the first folder's entries.
Table adir_to_c79_tab(
    const Path& folder, bool recurse, const Path& file = {}, const QString& pattern = "*.*");

/// Erases a folder's files, on request its sub-folders, and on request the folder if that leaves it empty.
/// What is locked stays, silently. It does nothing for a blank name and never follows a link.
void purge_dir(const Path& folder, bool with_sub_folders = false, bool remove_folder = false);

} // namespace tw
