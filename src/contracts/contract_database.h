#pragma once

#include "contracts/contract_layouts.h"
#include "platform/table/table.h"

namespace tw {

// The contract database: six tables in `pub_twk_db1_dir`, and the container `pub_twk_db1`. The container's
// files hold no business data, so a release may swap them; the views are those of contract_views.h.

/// "twk_db1.dbc", "twk_db1.dct" and "twk_db1.dcx".
QStringList container_file_names();
/// "k01_tab.dbf" in the database's folder.
Path file_of(ContractTable table);

/// Makes the folder, and whichever of the container's files and of the tables is missing.
void deliver_contract_database();

/// Takes the container for this program alone. It opens no table, so an upgrade may still have them
/// exclusively.
void open_contract_database();
/// Closes the tables and lets go of the container.
void close_contract_database();

/// The table itself, opened at its first use, for the views to stand on. Throws without a container.
Table stored_table(ContractTable table);

/// "build" makes all six tables anew, "purge" erases all but the payment terms, and "terms" adds the standard
/// terms. No operation is "purge" and then "build"; an unknown one does nothing.
void util_db1(const std::optional<QString>& operation = {});

} // namespace tw
