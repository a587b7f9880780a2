#pragma once

namespace tw {

class Operations;

/// The agencies' addresses and the routines that read a page's text.
void add_web_page_operations(Operations& operations);

} // namespace tw
