/*
 * Declares the call that registers the viewer's operations for scripts.
 */
#pragma once

namespace tw {

class Operations;

void add_viewer_operations(Operations& operations);

} // namespace tw
