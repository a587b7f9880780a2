#pragma once

#include "platform/ui/screen.h"

// Small services that the screens share.
namespace tw {

/// Shows a code and a text on a screen's status line, but leaves the screen its own code, which it returns.
/// Does nothing without a screen.
int display_comp_form(ui::Screen* screen, int code, const QString& text);

/// The screen that holds a control.
ui::Screen& object_to_top_object(const ui::Control& control);

/// To the first row that passes; to the first row of all when none does, or the test cannot be made.
void for_to_view_row(Table view, const RowTest& condition);

/// The number that a stored option begins with; `otherwise` when that is 0.
int string_to_option_number(const QString& text, int otherwise = 1);

enum class SizeStep { push, pop };

/// Enlarges a control over the area between two others on its page, or gives it its own size back.
/// Unless told which, it does whichever changes something. Returns what it did.
SizeStep push_pop_object_size(const ui::Control& control, const ui::Control& top_left,
    const ui::Control& bottom_right, std::optional<SizeStep> step = {});

/// Lets the user choose the page's neighbours or not; the close box is on when either flag is.
void form_pages_enabled_function(bool enabled, ui::Page& page, bool closable);

} // namespace tw
