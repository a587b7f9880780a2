#pragma once

#include "platform/ui/screen.h"

namespace tw {

/// Scales the parts of a screen that the size table in the program folder marks "resized". Without that
/// table the screen stays as it is.
void resize_via_siz_tab(ui::Screen& screen, double resize_factor);

} // namespace tw
