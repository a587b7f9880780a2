#pragma once

namespace tw {

class Operations;

/// All but those that work on a browser, which a script cannot hold.
void add_web_operations(Operations& operations);

} // namespace tw
