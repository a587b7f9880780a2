#pragma once

#include "transfer/maker_addresses.h"

namespace tw {

class Operations;

/// Opens the library screen, which searches the maker's query service for parts, their procurement history,
/// organizations and solicitations; returns when it has closed.
void web_library(const QueryParms& service = get_tarnwick_query_parms());

/// For scripts, `web_library` takes a login, a password and the service's address, or nothing.
void add_library_screen_operations(Operations& operations);

} // namespace tw
