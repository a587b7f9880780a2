#pragma once

#include "platform/table/table.h"

// The lists that go to the quote wizard with the work row. Each builder makes an empty table: a work table
// in the temp folder that goes with its last handle, or else the named file, which stays.
namespace tw {

/// `c93`: the sources that may be offered, by CAGE code and part number; approved ones are marked "A".
Table build_c93(const Path& file = {});
/// `bd5`: the bid board's contract lines for the item.
Table build_bd5_tab(const Path& file = {});
/// `bd7`: the bid board's price breaks, six or none.
Table build_bd7_tab(const Path& file = {});
/// `cbb`: the fill-in boxes of the solicitation's clauses.
Table build_cbb(const Path& file = {});
/// `cf6`: the quantity ranges and prices of an IDPO, by production line.
Table build_cf6(const Path& file = {});
/// `bdz`: the companies that the user may quote as.
Table build_bdz_tab(const Path& file = {});

/// Adds the source unless it is there already; then it can only gain the approval.
void add_c93(const QString& cage, const QString& part_number, const QString& approval, Table& sources);

/// Adds the work row's columns to a table of quote lines.
void qtb_tab_to_qb2_format(Table& lines);

} // namespace tw
