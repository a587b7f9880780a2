#pragma once

#include "platform/sheet/worksheet.h"

// The writers of the spreadsheet files. Each writes beside the file and then takes its place, so a failure,
// which throws, leaves an earlier file as it was. The older formats cut a text to what their cells hold.
namespace tw {

inline constexpr char spreadsheet_component[] = "Excel.Application";
/// Answers as version 14.0, the first with the large sheets that `write_xlsx` makes.
void register_spreadsheet_component();

void write_xlsx(const Worksheet& sheet, const Path& file);
/// The format has room for 65,535 rows, but not every reader shows more than Excel 5.0 itself did.
void write_excel_5(const Worksheet& sheet, const Path& file, int most_rows = 16'384);
void write_excel_2(const Worksheet& sheet, const Path& file);

enum class LotusRelease { one_two_three_1a, one_two_three_2, symphony_1_0, symphony_1_1 };

void write_lotus(const Worksheet& sheet, const Path& file, LotusRelease release);

} // namespace tw
