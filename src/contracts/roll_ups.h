#pragma once

#include "contracts/contract_rows.h"

namespace tw {

// The roll-up commits store the current row of a view and move its parents' totals and counts by the
// difference to what was stored. Each is one transaction: after a failure no table has changed.

/// A line item, into its contract. It sets the status of both.
Completion commit_k02(Table line_item, Commit operation);
/// An invoice, into its batch.
Completion commit_k04(Table invoice, Commit operation);
/// An invoice line, into its invoice and line item, and through them into the batch and the contract.
Completion commit_k05(Table line, Commit operation);

Status set_status_k02(int ordered, int shipped);
/// Every line item that is not shipped is open, a cancelled one too.
Status set_status_k01(int line_count, int open_count);

} // namespace tw
