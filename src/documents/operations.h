#pragma once

#include "core/script_types.h"

namespace tw {

/// Offers the operations on documents, printers and spreadsheets to scripts.
void add_documents_operations(Operations& operations);

} // namespace tw
