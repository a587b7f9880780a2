#pragma once

#include "core/completion.h"
#include "platform/browser/browser.h"
#include "platform/table/table.h"

// The page that a browser shows, taken as a whole. None of it carries a password.
namespace tw {

Result<QString> outerhtml_to_string(Browser& browser);
/// Writes to a new work file unless one is named.
Result<Path> outerhtml_to_file(Browser& browser, const Path& file = {});

/// Through the browser's own dialog, which begins in that folder.
Completion save_as(Browser& browser, const Path& folder);
/// The user is to save the page under that name in the save folder; it then moves to the copy folder.
Completion save_and_copy_file(
    Browser& browser, const Path& save_folder, const QString& name, const Path& copy_folder);

/// An empty field inventory (bcg): a work table, unless a file is named.
Table build_bcg_tab(const Path& file = {});
/// Lists the page's input elements, then its names, then its ids.
Table browser_to_bcg_tab(Browser& browser);

inline constexpr int no_next_page = 1006;
/// In a listing whose pages are script links, clicks the one after the current.
Completion get_next_javascript_page(Browser& browser, int current_page);

} // namespace tw
