#pragma once

#include "core/completion.h"

#include <chrono>

namespace tw {

/// Agrees to the bid board's warning page in a hidden browser, once in a run unless forced, and notes that
/// in `pub_dla_consent_flag`. It waits for ten ticks at most.
Completion set_dla_consent_flag(bool force = false, std::chrono::milliseconds tick = std::chrono::seconds(3));

} // namespace tw
