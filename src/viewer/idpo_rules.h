#pragma once

#include "platform/table/row.h"

// An IDPO is an indefinite-delivery purchase order: its quantity is only a placeholder. Notices do not flag
// one, so it is told from the way each agency numbers its solicitations and purchase requests.
namespace tw {

/// The agency is taken as the notice gives it, without `adj_agc`.
bool sol_parms_to_idpo_flag(
    const QString& agency, const QString& sol_no, const QString& purchase_request, int quantity);
/// The same for a row of a notice's item table.
bool sol_row_to_idpo_flag(const Fields& item);

/// The rule of the offices that issue their IDPOs as type "R" without a purchase request.
bool sol_no_to_idpo_flag(const QString& sol_no, const QString& purchase_request, const QString& type_letter);
/// The rule of the bid board's automated IDPOs: type "U", with a letter to begin the serial number.
bool sol_no_to_dla_auto_idpo_flag(const QString& sol_no);

/// An item's quantity as the screens show it: "1,500", "IDPO", or nothing for 0.
QString sol_row_to_solqty_string(const Fields& item);

} // namespace tw
