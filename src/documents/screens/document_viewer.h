#pragma once

#include "core/completion.h"
#include "documents/screens/image_view.h"
#include "platform/ui/control.h"

namespace tw {

/// Puts a document viewer on the placeholder's page, over the placeholder, and scales it with that.
/// The page owns it.
Result<ImageView*> add_spicer_viewer_to_page(const ui::Control& placeholder);

/// Shows the file in place of the earlier one, turned by 0, 90, 180 or 270 degrees; any other number is 0.
Completion spicer_view_page(const Path& file, int degrees, ImageView& viewer, bool local_copy = false);

} // namespace tw
