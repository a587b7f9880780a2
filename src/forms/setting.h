#pragma once

#include "platform/ui/binding.h"

namespace tw {

/// Binds a control to a setting of the key store, which is always text; `as_flag`, `as_option` and
/// `as_number` make other values of it.
ui::Binding setting(const QString& name);

} // namespace tw
