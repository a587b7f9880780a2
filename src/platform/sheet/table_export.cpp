/*
 * Pairs each export format with its word, its file extension and its writer. The worksheet formats
 * go through a temporary Worksheet, which reads the table once to measure it before the writer
 * reads it again; the others pass the table straight to their writer. The DBF, delimited and Lotus
 * writers each serve several formats, told apart by one argument.
 */
#include "platform/sheet/table_export.h"

#include "platform/base/text.h"
#include "platform/sheet/dbf_writer.h"
#include "platform/sheet/text_writer.h"
#include "platform/sheet/workbooks.h"

namespace tw {

using enum ExportFormat;

const WordTable<ExportFormat>& export_formats()
{
    static const WordTable<ExportFormat> formats{{dbf, "DBF"}, {delimited, "DELIMITED"},
        {with_blank, "DELIMITED WITH BLANK"}, {with_tab, "DELIMITED WITH TAB"}, {xl5, "XL5"}, {xls, "XLS"},
        {fox2x, "FOX2X"}, {sdf, "SDF"}, {wk1, "WK1"}, {wks, "WKS"}, {wr1, "WR1"}, {wrk, "WRK"}};
    return formats;
}

QString extension_of(ExportFormat format)
{
    switch (format) {
    case delimited:
    case with_blank:
    case with_tab:
    case sdf: return "txt";
    case xl5: return "xls";
    case fox2x: return "dbf";
    // The remaining words are their own extensions: WK1 gives "wk1".
    default: return lower(export_formats().text(format));
    }
}

void export_table(const Table& table, const Path& file, ExportFormat format)
{
    // There is no default, so a new format needs a case here as well as a word in
    // export_formats().
    switch (format) {
    case dbf: return sheet::write_dbf(table, file, TableFormat::current);
    case fox2x: return sheet::write_dbf(table, file, TableFormat::older);
    case delimited: return sheet::write_delimited(table, file, ',');
    case with_blank: return sheet::write_delimited(table, file, ' ');
    case with_tab: return sheet::write_delimited(table, file, '\t');
    case sdf: return sheet::write_fixed_width(table, file);
    case xl5: return write_excel_5(Worksheet(table), file);
    case xls: return write_excel_2(Worksheet(table), file);
    case wk1: return write_lotus(Worksheet(table), file, LotusRelease::one_two_three_2);
    case wks: return write_lotus(Worksheet(table), file, LotusRelease::one_two_three_1a);
    case wr1: return write_lotus(Worksheet(table), file, LotusRelease::symphony_1_1);
    case wrk: return write_lotus(Worksheet(table), file, LotusRelease::symphony_1_0);
    }
}

} // namespace tw
