/*
 * Defines the columns of the quote-line list and turns the arranged grid into caption and source
 * pairs for the export.
 */
#include "quotes/screens/quote_line_grid.h"

namespace tw {

std::vector<GridColumn> quote_line_columns()
{
    return {
        {"Part No.", "pn_qtb", 100},
        {"Description", "desc_qtb", 120},
        {"NSN", "nsn_qtb", 105},
        GridColumn("Date", "adtime_qtb", 70).computed([](const Fields& line) {
            return line.date("adtime_qtb");
        }),
        {"Agency", "agency_qtb", 50},
        {"Solicitation", "sol_no_qtb", 110},
        {"Purchase Req", "yp_no_qtb", 85},
        {"Quantity", "qty1_qtb", 55},
        {"Unit Price", "up1_qtb", 70},
        {"DARO", "aro1_qtb", 40},
        {"Our Reference", "qrefno_qtb", 85},
        {"Notes", "intnte_qtb", 70},
        {"Tarnwick", "trnref_qtb", 60},
        {"Item", "trnitm_qtb", 35},
    };
}

std::vector<ShownColumn> shown_columns(const Grid& lines)
{
    std::vector<ShownColumn> shown(lines.column_count());
    for (int number = 1; number <= lines.column_count(); ++number) {
        const GridColumn& column = lines.column(number);
        // Column numbers and orders both count from 1, so a column moved to third place lands in
        // shown[2]. Orders must run from 1 to the column count without repeats, or a slot stays
        // empty. A computed column is exported as an expression over its source, TTOD(adtime_qtb)
        // for the date.
        shown[lines.column_layout(number).order - 1] = {
            column.caption, column.compute ? fmt("TTOD(%1)", column.source) : column.source};
    }
    return shown;
}

} // namespace tw
