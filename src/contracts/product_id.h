#pragma once

#include "contracts/contract_layouts.h"
#include "platform/table/values.h"

namespace tw {

/// How EDI names a part. Both texts are empty when it cannot be named.
struct ProductId {
    /// "FS" for a stock number, "MG" for a manufacturer's CAGE and part number.
    QString qualifier;
    QString id;

    /// For a line item or an invoice line.
    Values columns(ContractTable table) const;
};

ProductId part_to_pid(const QString& nsn, const QString& cage, const QString& part_number);

} // namespace tw
