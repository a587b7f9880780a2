#pragma once

namespace tw {

/// Shows the modeless screen `terms`, where payment terms are corrected and added.
void open_terms_screen();

} // namespace tw
