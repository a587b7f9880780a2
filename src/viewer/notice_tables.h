#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

/// The open tables of one notice. The current item is the current row of `items`.
/// A table that the notice lacks, or that its opener does not need, is not open.
struct NoticeTables {
    Table items;          ///< a12
    Table history;        ///< a13
    Table destinations;   ///< a14
    Table part_numbers;   ///< a15
    Table documents;      ///< a16
    Table product_ranges; ///< a17
};

/// Quoting needs neither the history nor the documents.
enum class NoticeUse { viewing, quoting };

/// Opens the tables of a row of the notice table, with the items in item order. A missing document table
/// stays closed and a missing product-range table is made; any other that is missing or damaged is a failure.
Result<NoticeTables> open_notice_tables(const Fields& notice, NoticeUse use = NoticeUse::viewing);

// An item's rows in the tables that belong to it, by its identity. A table that is not open has none.

std::vector<Row> history_of(const Table& history, int trn_id);
std::vector<Row> destinations_of(const Table& destinations, int trn_id);
std::vector<Row> part_numbers_of(const Table& part_numbers, int trn_id);
std::vector<Row> documents_of(const Table& documents, int trn_id);

/// Numbered like the options of the print page.
enum class ItemChoice { all = 1, current, selected, not_selected };

/// Calls `take` for each chosen item, in the table's order. Hidden items are never chosen.
void for_each_item(const Table& items, ItemChoice choice, const std::function<void(const Row&)>& take);

/// A column's text; empty when the table lacks the column, as those of older notices may.
QString text_of(const Fields& row, const QString& column);

} // namespace tw
