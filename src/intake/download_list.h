#pragma once

#include "intake/release_processing.h"
#include "platform/table/table.h"
#include "transfer/maker_addresses.h"

// The download list (code j18) has a row for each file that the maker offers the account: `dnrnam_j18` is its
// reference, `dnltyp_j18` its type, `dnldes_j18` its description, `dnfnam_j18` its name on the server,
// `bytsiz_j18` its size, `adddte_j18` when it was made, and `actdir_j16` the account's folder there.
namespace tw {

inline const QString solicitation_file = "solicitation-file";
inline const QString contract_file = "contract-file";

/// The list of that type for the user's account, on its first row.
Result<Table> dnltyp_to_dnl_view(const QString& type);
Result<Table> get_twx_dnl_view(const QueryParms& account, const QString& type);

/// Of the rows with a sequence number above the last one imported, the first with the lowest.
/// Throws when the list lacks a column.
std::optional<Row> next_download(const Table& list, const QString& type);
/// Makes that row current. When there is none it fails, and leaves the list on its first row that has not
/// been imported, or past its end.
Completion seek_new_download(Table& list);

/// Fetches the row's file.
Completion dnl_row_to_file(const Fields& row, const Path& target, const QString& home_url);

/// Fetches, unpacks and imports the row's file, and records it as the last one of its kind.
Completion import_downloadable_view(const Fields& row);
/// The same, with the remarks added to those given and not to the text.
Completion import_download(const Fields& row, Remarks& remarks);

} // namespace tw
