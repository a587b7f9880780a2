/*
 * Declares the entry point that registers the contracts operations by name.
 */
#pragma once

namespace tw {

class Operations;

void add_contracts_operations(Operations& operations);

} // namespace tw
