#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// Bringing the tables of an older release to the present layouts. A table that cannot be changed throws.

namespace tw {

/// Runs the three steps below at every start. With nothing to do it reads no row of theirs.
Completion tarnwick3_retrofit_mgr();

/// Adds the quote lines' last four columns, and gives the old lines the usual answers.
Completion add_hubzsb_to_qtb_tab(Table lines);

/// Drops the notices' column `a16nam_cba`, and erases the tables that it names.
Completion drop_fillin_clauses_from_ref_tab(Table notices, const Path& table_folder);

/// Installs a container that a release has left in the program folder, and renames the status "invoiced".
Completion retrofit_contracts_7_9_02();

// The conversion that gives the contract tables in a folder their columns for the EDI invoice (810) and the
// shipment notice (856). Only scripts run it.
Completion begin_856(const Path& folder);
Completion alter_k01(const Path& folder);
Completion alter_k02(const Path& folder);
Completion alter_k04(const Path& folder);

/// Gives every line item the destination of its contract.
Completion k01_to_k02(const Table& contracts, const Table& line_items);

} // namespace tw
