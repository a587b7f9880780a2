#pragma once

#include "forms/form.h"

// What the two main screens share.
namespace tw {

/// The list of notices, with the fixed sorts of its headers. `view` answers a double-click on a reference.
Grid notice_grid(Panel& page, Handler view = {});
/// Shows the notice table in it, newest first.
void begin_ref_tab(Grid& notices);

/// Shows what start-up has to say, in yellow unless it is a single character, and leaves the code at 0.
void show_start_up_text(Screen& screen, const QString& text);

} // namespace tw
