#pragma once

#include "core/completion.h"
#include "platform/base/value.h"
#include "platform/browser/browser.h"

namespace tw {

/// Any operation of page_elements.h or page_contents.h, by its name. The result is the operation's value, or
/// its code when it has none; the completion's code is 0 or 1. A field inventory is kept open for scripts.
Result<Value> browser_function(const QString& operation, Browser& browser, const QStringList& arguments = {});

} // namespace tw
