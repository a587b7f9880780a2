/*
 * Gives scripts the imaging operations through a single registering call.
 */
#pragma once

#include "core/script_types.h"

namespace tw {

void add_imaging_operations(Operations& operations);

} // namespace tw
