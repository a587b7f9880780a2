#pragma once

#include "platform/base/word_table.h"
#include "platform/table/table.h"

namespace tw {

enum class ExportFormat { dbf, delimited, with_blank, with_tab, xl5, xls, fox2x, sdf, wk1, wks, wr1, wrk };

/// In the order in which they are offered.
const WordTable<ExportFormat>& export_formats();
/// Without the point.
QString extension_of(ExportFormat format);

/// Writes the table's rows, in its current order, under exactly that name, holding one row at a time.
/// Worksheets begin with the column names; the text formats have no such line and leave memos out.
/// A failure throws and leaves an earlier file as it was. More rows than the format holds are a failure.
void export_table(const Table& table, const Path& file, ExportFormat format);

} // namespace tw
