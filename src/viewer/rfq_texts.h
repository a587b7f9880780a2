#pragma once

#include "viewer/notice_tables.h"

// The texts of a request for quotation (RFQ) to a supplier. Their lines end in CR LF.
namespace tw {

enum class RfqText { none, rfq_1, raw_material, nsn_and_part_numbers };

/// What goes into `rfq_1` is chosen on the company set-up screen.
QString rfq_text(RfqText kind, const Fields& item, const NoticeTables& notice);

/// An item's part numbers, and at most that many of its earlier awards, each under a heading.
QString mcr_to_text(const Table& part_numbers, int trn_id);
QString phs_to_text(const Table& history, int trn_id, int most_lines);

/// A drawing or standard that the item must be made in accordance with (IAW).
struct DocumentReference {
    QString type, cage, number;
    QDate date;
    QString revision;
    QDate revision_date;
    QString type_number, type_code;
};

QString doc_info_to_iaw_string(const DocumentReference& document);
/// One line for each of the item's documents.
QString a16_view_to_iaw_text(const Table& documents, int trn_id);

/// The meaning of a place-of-inspection code.
QString pic_to_desc(const QString& code);

} // namespace tw
