#pragma once

#include "core/completion.h"

namespace tw {

// Putting a shipped quantity on an invoice. Each operation gives the id of the row that it found or made.

/// The open batch, which is made when there is none.
Result<int> get_open_idnk03();
/// The contract's open invoice in the batch. A new one takes its ship-to data from the line item.
Result<int> get_open_idnk04(int idnk03, int idnk01, int idnk02);
/// Adds an invoice line for that quantity of the line item.
Result<int> add_k05(int idnk02, int idnk04, int quantity);

/// Not rounded; the column that takes it rounds to cents.
Decimal extend_value(const Decimal& quantity, const Decimal& unit_price);

struct Shipment {
    int idnk02 = 0;
    int quantity = 0;
    /// The invoice takes no further lines.
    bool closes_invoice = true;
    bool wants_810 = true;
    bool wants_856 = false;
};

/// "Add to EDI batch": the batch, the invoice and its new line in one transaction. Gives the line's id.
Result<int> add_to_edi_batch(const Shipment& shipment);

} // namespace tw
