#pragma once

#include "contracts/contract_layouts.h"
#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

// What new contracts and invoices start with. Each default is a setting named after its column.

/// "contract_cr_nam" for the stem "cr_nam".
QString default_setting(const QString& stem);
/// The carrier's code, the routing and the package type.
QStringList carrier_stems();

/// The defaults of those stems, as values for the table.
Values defaults_for(ContractTable table, const QStringList& stems);
/// Makes the row's values of those stems the defaults.
void keep_as_defaults(const Fields& row, ContractTable table, const QStringList& stems);

/// Gives the default contacts to the listed contracts that have no manager, and then the default
/// administration office to those that have none. An empty default replaces nothing. Stops at the first
/// failure.
Completion fill_in_defaults(Table contracts);

} // namespace tw
