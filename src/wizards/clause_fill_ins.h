#pragma once

#include "platform/table/table.h"

// The fill-in blocks of a solicitation's clauses (`cbb`). All of these go by the table's current row.
namespace tw {

/// "FAR 52.219-1 dated 04/01/05 fill-in block 2 of 3"
QString fill_in_block_name(const Table& cbb_tab);

// These two apply to every block of the clause.

void use_clause_as_default(Table& cbb_tab, bool is_default);
/// The first showing fetches the text into a file. When that fails, the reason stands for the text.
void show_clause(Table& cbb_tab, bool is_shown);

/// Empty until the clause has been shown.
QString clause_text(const Table& cbb_tab);

} // namespace tw
