#pragma once

#include "viewer/notice_tables.h"

// The search through the items of every notice.
namespace tw {

/// Numbered like the options of the query screen.
enum class QueryKey { part_number = 1, nsn };

/// The items whose own or any manufacturer's part number begins with the key, or that have the key's NIIN,
/// in a work table (code x01) with a tag for each column. A notice that cannot be read is passed over.
Result<Table> query_items(QueryKey kind, const QString& key);

/// Opens the notice of a row of that table, makes it the notice table's current row, and goes to the item.
Result<NoticeTables> open_found_item(const Fields& found);

} // namespace tw
