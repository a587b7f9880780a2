#pragma once

#include "platform/sheet/table_export.h"
#include "viewer/notice_tables.h"

namespace tw {

/// Writes the chosen items to the desktop, without their long texts. A file of that name is replaced only by
/// a finished export.
Completion export_items(const Table& items, ItemChoice choice, ExportFormat format, const QString& file_name);

/// "s106-192.twz" for the item table "s106-192".
QString feedback_file_name(const Table& items);
/// Tells the maker which of the items that are not hidden the user has selected.
Completion upload_selections(const Table& items);

} // namespace tw
