#pragma once

#include "core/completion.h"
#include "platform/table/values.h"

namespace tw {

// The rules of contracts, line items and invoices. Each gives its first rule that fails, about a field named
// by its stem. They find their values by stem, so they serve for a contract's data and for an invoice's
// copies of it alike.

Verdict k01_edit(const Values& contract);
/// For an invoice line, the values must include its invoice's.
Verdict k02_edit(const Values& line);
/// The invoice: the contract's rules, and those of the 810 when that is requested.
Verdict k05_edit(const Values& invoice);
/// The shipment notice, when that is requested.
Verdict edit_856(const Values& invoice);
/// All of them, for an invoice and one of its lines.
Verdict edit_invoice_views(const Values& invoice, const Values& line);

/// For the default package type.
Completion edit_package_type(const QString& type);

} // namespace tw
