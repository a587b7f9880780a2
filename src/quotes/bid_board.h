#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// What the agency's bid board holds for a solicitation, as the maker's query service relays it.
namespace tw {

/// Fetches the lines of the work row's solicitation. Those of its newest revision that are the row's own
/// item, or alternate lines, fill the row's bid-board columns and the two lists; a list that is not open is
/// passed over. A failure changes nothing.
Completion j28_to_qb2(Fields& work_row, Table bd5_tab, Table bd7_tab);

/// Adds the sources that the agency has approved. A failure adds nothing and says nothing.
void niin_sol_no_to_c93(const QString& niin, const QString& sol_no, Table& sources);

// The requests, each giving its reply as a work table on the first row.

/// `j28`: one row for each contract line of each revision.
Result<Table> sol_no_to_j28_tab(const QString& sol_no);
/// `j29`: one row for each source of each list of approved sources.
Result<Table> niin_sol_no_to_j29_tab(const QString& niin, const QString& sol_no);
/// `j21`: a clause's text, in `clstxt_j21`.
Result<Table> idnj22_to_j21_view_client(int clause_id);

} // namespace tw
