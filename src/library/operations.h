/*
 * Declares the call that makes the library's functions available to scripts.
 */
#pragma once

namespace tw {

class Operations;

void add_library_operations(Operations& operations);

} // namespace tw
