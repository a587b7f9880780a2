#pragma once

#include "viewer/rfq_texts.h"

// What the solicitation reports are printed from. Building it moves no table's current row.
namespace tw {

struct RecordRequest {
    ItemChoice choice = ItemChoice::all;
    QDate notice_date;
    /// One record for each earlier award of an item, rather than one for the item.
    bool per_history_line = false;
    RfqText text = RfqText::none;
};

/// The print records (code a02): an item with its first four destinations, one award and its RFQ text.
Table build_a02(const NoticeTables& notice, const RecordRequest& request, const QString& alias = {});

/// The lines of the "short text" report (code a04): a block of fixed-pitch lines for each item.
Table sol_to_a04_tab(const NoticeTables& notice, ItemChoice choice);

} // namespace tw
