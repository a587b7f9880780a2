/*
 * Puts a shipment of a line item on an invoice in the open batch. The batch and then the
 * contract's invoice are looked up by their "incomplete" status and added when there is none; the
 * invoice line comes last, because it needs the invoice's id. New rows take their contents from
 * the contract, the line item and the defaults. The whole chain runs in one transaction, so a
 * refusal late in it also removes a batch or invoice added on the way.
 */
#include "contracts/invoice_assembly.h"

#include "contracts/contract_defaults.h"
#include "contracts/contract_views.h"
#include "contracts/roll_ups.h"
#include "platform/base/clock.h"

namespace tw {
namespace {

using enum ContractTable;

// Later sets win over earlier ones, so a value of the contract or line item replaces a default.
// The ship-to party comes from the line item, while the offices, contacts and order data come from
// the contract.
Values new_invoice(int idnk03, int idnk01, int idnk02)
{
    const QStringList of_contract =
        QStringList{"po_no", "rel_no", "tcn", "pr_cod", "c4_cod", "pe_cod", "mf_cod", "cntpri", "ordrno"}
        + contact_stems() + address_stems("pr") + address_stems("pe");
    const QStringList of_line_item = QStringList{"st_typ", "st_cod"} + address_stems("st");
    return Values{{"idnk03_k04", idnk03}, {"idnk01_k04", idnk01}, {"invdte_k04", today()},
        {"shpdte_k04", today()}, {"finals_k04", true}, {"shpvcd_k04", "U"}, {"saccod_k04", "I260"},
        {"yn_810_k04", "y"}, {"yn_856_k04", "n"}, {"pkgqty_k04", 1}, {"swt_ui_k04", "LB"}}
        .set(new_status(k04, Status::incomplete))
        .set(defaults_for(k04, carrier_stems() << "shipno"))
        .set(carried_over(idnk01_to_k01_view(idnk01), "k01", k04, of_contract))
        .set(carried_over(idnk02_to_k02_view(idnk02), "k02", k04, of_line_item));
}

// Looks for a line item that is still short. This shipment is counted on top of the stored
// quantity, so ask before its line is added. With 10 ordered and 6 shipped, 4 more complete the
// item and 3 do not; shipping too many completes it as well.
bool completes_contract(int idnk01, const Shipment& shipment)
{
    return !idnk01_to_k02_view(idnk01).find([&](const Fields& line) {
        const qint64 shipped_now = line.integer("idnk02_k02") == shipment.idnk02 ? shipment.quantity : 0;
        return line.integer("shpqty_k02") + shipped_now < line.integer("clnqty_k02");
    });
}

Result<int> put_on_invoice(const Shipment& shipment)
{
    const int idnk01 = idnk02_to_k02_view(shipment.idnk02).integer("idnk01_k02");
    const Result<int> batch = get_open_idnk03();
    if (!batch)
        return batch;
    const Result<int> invoice = get_open_idnk04(*batch, idnk01, shipment.idnk02);
    if (!invoice)
        return invoice;
    // Other line items of the contract may share the invoice, but each can be on it only once.
    if (idnk04_to_k05_view(*invoice).find(
            [&](const Fields& line) { return line.integer("idnk02_k05") == shipment.idnk02; }))
        return fail("This CLIN is already on an open invoice. You may update the invoice.");

    // A complete invoice is no longer found as open, so the contract's next shipment starts
    // another.
    Values changes = new_status(k04, shipment.closes_invoice ? Status::complete : Status::incomplete);
    changes.set("yn_810_k04", shipment.wants_810 ? "y" : "n");
    changes.set("yn_856_k04", shipment.wants_856 ? "y" : "n");
    changes.set("finals_k04", completes_contract(idnk01, shipment));
    if (const Completion stored = update_row(idnk04_to_k04_view(*invoice), changes, commit_k04); !stored)
        return stored;
    return add_k05(shipment.idnk02, *invoice, shipment.quantity);
}

} // namespace

Result<int> get_open_idnk03()
{
    const Table batches = status_to_k03_view(to_text(Status::incomplete));
    if (!batches.is_empty())
        return batches.integer("idnk03_k03");
    // The view found no rows, but it has the right columns and serves for adding one.
    return add_row(batches, k03, new_status(k03, Status::incomplete), plain_store("k03"));
}

// The line item matters only for a new invoice. One that is already open keeps the ship-to party
// it was begun with.
Result<int> get_open_idnk04(int idnk03, int idnk01, int idnk02)
{
    const Table invoices = status_to_k04_view(to_text(Status::incomplete));
    const auto open = invoices.find([&](const Fields& invoice) {
        return invoice.integer("idnk03_k04") == idnk03 && invoice.integer("idnk01_k04") == idnk01;
    });
    if (open)
        return open->integer("idnk04_k04");
    return add_row(invoices, k04, new_invoice(idnk03, idnk01, idnk02), commit_k04);
}

Result<int> add_k05(int idnk02, int idnk04, int quantity)
{
    const Table item = idnk02_to_k02_view(idnk02);
    // Unit and price are copied from the line item, so the invoice line has its own and can be
    // edited apart from it. Five at 3.2000 extend to 16.00.
    Values line{{"idnk02_k05", idnk02}, {"idnk04_k05", idnk04}, {"invqty_k05", quantity},
        {"inv_ui_k05", item.value("cln_ui_k02")}, {"inv_up_k05", item.value("cln_up_k02")},
        {"invext_k05", extend_value(quantity, item.number("cln_up_k02"))}};
    line.set(carried_over(item, "k02", k05, {"clin", "pidtyp", "pid_no", "mcage", "mpn", "nsn", "desc"}));
    // No row is looked up here; the empty view only takes the new one.
    return add_row(idnk05_to_k05_view(0, true), k05, line, commit_k05);
}

Decimal extend_value(const Decimal& quantity, const Decimal& unit_price)
{
    return quantity * unit_price;
}

Result<int> add_to_edi_batch(const Shipment& shipment)
{
    int idnk05 = 0;
    const Completion added = all_or_nothing(Commit::add, "commit_k05", [&] {
        const Result<int> line = put_on_invoice(shipment);
        // The transaction passes on only a completion, so the new line's id is taken out through
        // this variable.
        idnk05 = line.value_or(0);
        return line.completion();
    });
    if (!added)
        return on_full_disk(added, "nothing was added to the EDI batch");
    return idnk05;
}

} // namespace tw
