#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

// What the Save and Void buttons of the contracts screen do. Each checks the entries, which are named after
// their columns, and stores them in the current rows of the views in one transaction. A refusal names the
// stem of the field that it is about.

/// The list may show a contract on several rows, one for each line item; all of them take the entries.
Verdict save_contract(Table list, Values entries);
Verdict save_line_item(Table line_item, Values entries);
/// The entries are those of the invoice and of its line together.
Verdict save_invoice(Table invoice, Table line, const Values& entries);
Verdict save_shipment_notice(Table invoice, const Values& entries, bool set_as_default);

/// Asks first, then removes the invoice line, and with an invoice's only line the invoice.
Completion void_shipment(int idnk05);

} // namespace tw
