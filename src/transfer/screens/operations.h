#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers the mail dialogs to scripts.
void add_mail_dialog_operations(Operations& operations);

} // namespace tw
