#pragma once

namespace tw {

/// Opens `setup_contracts`, the defaults of contracts, invoices and shipment notices, and returns when it has
/// closed.
void open_defaults_screen();

} // namespace tw
