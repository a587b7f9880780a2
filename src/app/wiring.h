#pragma once

namespace tw {

/// Connects every call from a folder to one that stands on it, and gives a fresh interpreter the operations
/// of all folders. It opens nothing, and may be called again.
void wire_program();

} // namespace tw
