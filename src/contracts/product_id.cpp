/*
 * Turns a part's numbers into an EDI qualifier and id, and writes that pair under a table's own
 * column names.
 */
#include "contracts/product_id.h"

#include "viewer/stock_numbers.h"

namespace tw {

Values ProductId::columns(ContractTable table) const
{
    return {{column_of(table, "pidtyp"), qualifier}, {column_of(table, "pid_no"), id}};
}

ProductId part_to_pid(const QString& nsn, const QString& cage, const QString& part_number)
{
    // A stock number wins over a CAGE and part number: 1234-01-123-1234 gives "FS" and
    // 1234011231234.
    if (is_nsn(nsn))
        return {"FS", QString(nsn).remove('-')};
    if (cage.size() == 5 && !part_number.isEmpty())
        return {"MG", cage + part_number};
    return {};
}

} // namespace tw
