/*
 * Builds award lines by column stem and writes them as one table, whose column names are the stems
 * with "_c66" added.
 */
#pragma once

#include "contracts/contract_layouts.h"
#include "platform/base/text.h"
#include "platform/table/table.h"

namespace tw::test {

/// An award line for ten at 12.50 that passes every rule, named by stems.
inline Values award(int contract, int line)
{
    return {{"po_no", fmt("SPE7M1-26-V-%1", 1000 + contract)},
        {"clin", fmt("%1", line).rightJustified(4, '0')}, {"pr_cod", "HQ0338"}, {"c4_cod", "S3605A"},
        {"pe_cod", "2N6A1"}, {"st_cod", "SW3110"}, {"clnqty", 10}, {"cln_ui", "EA"}, {"cln_up", 12.50_dec},
        {"nsn", "5305-01-234-5678"}, {"desc", "SCREW, MACHINE"}};
}

inline void write_award_table(const Path& file, const std::vector<Values>& awards)
{
    Layout layout;
    for (const char* stem : {"gs03", "beg01", "vcage", "vpn"})
        layout.push_back(column::text(fmt("%1_c66", stem), 15));
    // Both contract layouts are brought to the one suffix, so a stem that they share, or that is
    // already listed above, would come twice. The first column found keeps its type and width.
    for (Column column : layout_of(ContractTable::k01) + layout_of(ContractTable::k02)) {
        column.name = column_stem(column.name) + "_c66";
        if (!find_column(layout, column.name))
            layout.push_back(column);
    }
    Table rows = Table::cursor(layout);
    for (const Values& line : awards) {
        Values row;
        for (const auto& [stem, value] : line)
            row.set(stem + "_c66", value);
        rows.append(row);
    }
    Table::create(file, layout).append_from(rows);
}

} // namespace tw::test
