#pragma once

#include "core/completion.h"

class QWidget;

namespace tw {

/// Presses keys in one control, such as the browser, and in no other window. "{TAB}" and "{ENTER}" name
/// keys, "{x}" is the character x, and any other character stands for itself.
Completion sendkeys_to_object(const QString& keystrokes, QWidget* control, bool activate = false);
/// The same for the file picker that a web page has opened; a failure is also shown in a box.
Completion sendkeys_to_object_new(const QString& keystrokes, QWidget* control, bool activate = false);

/// Outside text as keystrokes that type exactly that text.
QString literal_keystrokes(const QString& text);

} // namespace tw
