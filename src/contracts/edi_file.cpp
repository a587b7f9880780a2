/*
 * Turns a batch of invoices into the table file for the maker's server. The invoice lines are
 * copied to a work table, where the payment terms and the amounts and dates that follow from them
 * are added to every row. The first invoice that does not fit stops the work before any file is
 * written.
 */
#include "contracts/edi_file.h"

#include "contracts/contract_views.h"
#include "contracts/payment_terms.h"
#include "core/pub.h"
#include "core/table_access.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"

namespace tw {
namespace {

// The columns and the check before filling them share this width, so they cannot disagree.
constexpr int amount_width = 10;

// The k06 columns are copied from the terms; those ending in "x01" are worked out for each row.
Layout terms_columns()
{
    return {column::text("trmdes_k06", 30), column::number("dis_pc_k06", 5, 2), column::integer("disday_k06"),
        column::date("disdte_x01"), column::integer("netday_k06"), column::date("netdte_x01"),
        column::number("invtot_x01", amount_width, 2), column::number("disamt_x01", amount_width, 2)};
}

const QDate last_storable_day(9999, 12, 31);

} // namespace

Result<Table> shipline_view_to_tab(const Table& shipline)
{
    Table batch = work_table(shipline.layout() + terms_columns());
    for (const Row line : shipline.rows()) {
        const Table terms = idnk06_to_k06_view(line.integer("idnk06_k04"));
        // Goods of 950.00 and a charge of 50.00 make 1000.00, and the discount is taken on that
        // sum.
        const Decimal total = line.number("clntot_k04") + line.number("sacamt_k04");
        const Decimal discount = discount_on(total, terms);
        if (!total.fits(amount_width, 2) || !discount.fits(amount_width, 2))
            return fail("Invoice %1 total is too large for the EDI file.", line.text("inv_no_k04"));

        // An invoice of 10 January with 10 discount days and 30 net days gives 20 January and 9
        // February.
        const QDate dated = line.date("invdte_k04");
        const QDate discount_date = dated.addDays(terms.integer("disday_k06"));
        const QDate net_date = dated.addDays(terms.integer("netday_k06"));
        // Terms may give any number of days, but a date column ends with the year 9999.
        if (net_date > last_storable_day || discount_date > last_storable_day)
            return fail(
                "The terms of invoice %1 make it fall due after the year 9999.", line.text("inv_no_k04"));
        // Only the terms' columns that the batch has are taken, so their id and stamp stay out.
        Values row = line.values().set(terms.values().by_name(batch.layout()));
        row.set("disdte_x01", discount_date);
        row.set("netdte_x01", net_date);
        batch.append(row.set("invtot_x01", total).set("disamt_x01", discount));
    }
    batch.go_top();
    return batch;
}

Result<int> write_edi_file(int idnk03)
{
    const Result<Table> batch = shipline_view_to_tab(idnk03_to_shipline_view(idnk03));
    if (!batch)
        return batch.completion();
    const WorkFile file(client_path(".dbf"));
    // The table is closed before the copy, so that the file is complete on disk.
    view_to_table(*batch, file.path()).close();
    replace_with_copy(file.path(), pub.pub_default_location / edi_file_name);
    return batch->count();
}

} // namespace tw
