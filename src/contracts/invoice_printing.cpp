/*
 * Prints or previews the invoices of one batch as a single report. The batch's lines are fetched
 * as one table, copied into a second one that adds the ship-via words, and handed to the report
 * together with the letterhead settings. A failed fetch or a batch without lines ends the run
 * before a layout is chosen.
 */
#include "contracts/invoice_printing.h"

#include "contracts/contract_views.h"
#include "contracts/edi_file.h"
#include "core/decode_table.h"
#include "core/key_store.h"
#include "documents/report_printing.h"

namespace tw {
namespace {

Values letterhead()
{
    Values values;
    for (const char* setting : {"coname_x01", "addr1_x01", "addr2_x01", "phone_x01", "email_x01", "cage_x01"})
        values.set(setting, trim(getkey(setting)));
    return values;
}

/// The lines of each invoice together, and its ship-via code in words as `ship_via`.
Table printed_lines(const Table& batch)
{
    Table lines = Table::cursor(batch.layout() + Layout{column::text("ship_via", 80)});
    const Table ways = decode_list("91");
    for (const Row line : batch.rows()) {
        // A code that the list doesn't have is printed as it stands, so the reader still sees what
        // was entered.
        const QString code = line.text("shpvcd_k04");
        const auto way = ways.find([&](const Fields& row) { return trim(row.text("decode_e08")) == code; });
        lines.append(line.values().set("ship_via", way ? way->text("codesc_e08") : code));
    }
    lines.add_tag({"idnk04_k04"});
    lines.set_order("idnk04_k04");
    return lines;
}

} // namespace

Completion print_invoices(int idnk03, InvoiceReport report, ReportDestination destination)
{
    return or_failure([&] {
        const Result<Table> batch = shipline_view_to_tab(idnk03_to_shipline_view(idnk03));
        if (!batch)
            return batch.completion();
        if (batch->is_empty())
            return fail("No EDI transactions.");

        const Path layout = report_layout(report == InvoiceReport::detail ? "invoice_1" : "invoice_2");
        const int pages = run_report({layout, printed_lines(*batch), letterhead()}, destination);
        // Zero pages count as not printed, whatever the destination, and the result is still a
        // success.
        const bool is_printed = pages > 0 && destination != ReportDestination::preview;
        return succeed(is_printed ? "Your report has been printed." : "");
    });
}

} // namespace tw
