#pragma once

#include "platform/ui/choices.h"

namespace tw {

/// Gives the set-up screen's list the compression choices, in their order, and no other entries.
int zip_sw_to_combo(ui::Combo& combo);

} // namespace tw
