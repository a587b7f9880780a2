#pragma once

#include "viewer/rfq_texts.h"

#include <QStringList>

namespace tw {

inline const QString text_only_report = "solicitation text only";
inline const QString item_number_order = "item no";

/// In the order in which they are offered.
QStringList report_types();
QStringList report_sort_orders();
RfqText rfq_text_of_report(const QString& type);

struct ReportRequest {
    ItemChoice choice = ItemChoice::current;
    QString type = text_only_report;
    QString sort_order = item_number_order;
    bool preview = false;
    bool printer_setup = false;
    QString printer;
};

/// Prints a report of the notice table's current notice, and stores the printer and, once it has gone to
/// paper, the type. A failure has code 2.
Completion print_sol(const NoticeTables& notice, const ReportRequest& request);

/// For the service screen, which holds only the items: their texts, to the default printer or through the
/// printer dialog.
Completion print_item_texts(const Table& items, ItemChoice choice, bool printer_setup);

} // namespace tw
