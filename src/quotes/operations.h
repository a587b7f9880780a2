/*
 * Declares the call that registers the quote operations by name.
 */
#pragma once

namespace tw {

class Operations;

void add_quotes_operations(Operations& operations);

} // namespace tw
