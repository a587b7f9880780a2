#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// The request table (code cdj): solicitation lines, of which those marked in `selsol_cdj` are asked of the
// maker by `caj_to_upload`.
namespace tw {

/// A work table of the reply's lines, on its first row, with the open ones marked. `lgpass_cdj` stays empty:
/// only the copy that is sent gets the password.
Table j08_view_to_cdj_tab(const Table& reply, const QString& login, const QString& requester_cage);

// These keep the order and the current row, and fail when they change nothing.
Completion select_all_solicitations(const Table& requests);
Completion invert_solicitation_selection(const Table& requests);

} // namespace tw
