#pragma once

#include "core/completion.h"
#include "viewer/notice_tables.h"

#include <functional>

namespace tw {

/// The values of `systat_qb2`: before and after there is a default line.
inline const QString first_use_status = "1st use";
inline const QString in_use_status = "in use";

/// What quote entry hands to the wizard, each table on its first row. The lists are those of work_tables.h.
struct QuoteWork {
    Table qb2_tab;  ///< The work row: one row of `qtb_layout` and `qb2_columns`, which the wizard edits.
    Table cbb_tab;  ///< Clause fill-ins; quote entry leaves it empty.
    Table c93_tab;  ///< The sources that may be offered.
    Table view_371; ///< Reasons for an alternate bid: `codesc_e08` and `decode_e08`, by description.
    Table cf6_tab;  ///< IDPO prices; quote entry leaves it empty.
    Table bd5_tab;  ///< The bid board's contract lines.
    Table bd7_tab;  ///< The bid board's price breaks.
    bool idpo_flag = false;
    /// Stores the saved work row while the wizard is still open, so that a store that fails for want of room
    /// leaves the user's quote on the screen to be saved again. Without it, the caller stores afterwards.
    std::function<Completion()> store;
};

/// Prepares the quote of the notice's current item. The work row starts from the item's newest line (with
/// `update_qtb_only`, from the current row of the line table), else from the default line, else from fixed
/// values. What the bid board could not supply is told in the row's reminder.
QuoteWork sol_row_to_qb2_tab(bool update_qtb_only, const NoticeTables& notice);

/// Gives each bid-board line the address of the item's first destination with its line number.
void a14_tab_to_bd5_tab(int trn_id, const Table& destinations, Table& bd5_tab);

} // namespace tw
