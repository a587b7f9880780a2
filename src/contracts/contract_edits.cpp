/*
 * Checks what was entered on the contracts screen and stores it. Each save lays the entries over
 * the current row, runs a rule set on the result, and writes only when that passes; a failed check
 * returns before anything is stored. Columns that follow from others, such as the product id and
 * the extended value, are worked out here from the combined row. Where an invoice and its line
 * change together, one transaction covers both, and a failure also reverts the views.
 */
#include "contracts/contract_edits.h"

#include "contracts/contract_defaults.h"
#include "contracts/contract_views.h"
#include "contracts/invoice_assembly.h"
#include "contracts/product_id.h"
#include "contracts/roll_ups.h"
#include "contracts/rule_sets.h"
#include "platform/base/dialogs.h"

namespace tw {
namespace {

using enum ContractTable;

/// The row as it would be with the entries.
Values with_entries(const Fields& row, ContractTable table, const Values& entries)
{
    // The rules need whole rows, so the stored values fill in whatever the entries leave out. The
    // view itself is not changed yet.
    return row.values().set(entries).by_name(layout_of(table));
}

// Works for k02 and k05 alike, because both have the same product stems and differ only in the
// table code.
Values product_id_of(const Values& line, ContractTable table)
{
    const auto text = [&](const QString& stem) { return line.value(column_of(table, stem)).text(); };
    return part_to_pid(text("nsn"), text("mcage"), text("mpn")).columns(table);
}

/// A rollback leaves the changes pending in the views, where they must not stay.
Completion save(const QString& reference, std::vector<Table> views, const std::function<Completion()>& work)
{
    // The views are changed while the work runs, so a failure of a later step can leave an earlier
    // view holding values that the database has given up.
    const Completion saved = all_or_nothing(Commit::update, reference, work);
    if (saved)
        return saved;
    for (Table& view : views)
        view.revert();
    return saved;
}

} // namespace

Verdict save_contract(Table list, Values entries)
{
    for (const char* code : {"st_cod_k01", "mf_cod_k01"})
        entries.set(code, upper(trim(list.text(code))));
    if (Verdict checked = k01_edit(with_entries(list, k01, entries)); !checked)
        return checked;
    const Completion saved = update_row(list, entries, plain_store("k01"));
    if (!saved)
        return on_full_disk(saved, "the contract was not saved");

    // The table holds these values already, so this only brings the other rows up to date.
    const Row current = list.row();
    // The view holds its own copy of the contract's columns on each of its rows, so each row with
    // the same id is updated.
    for (const Row row : list.rows()) {
        if (row.integer("idnk01_k01") != current.integer("idnk01_k01"))
            continue;
        list.go_to(row);
        // The result is dropped because the contract is stored already; a failure here only leaves
        // that row of the list with its former values.
        std::ignore = update_row(list, entries, plain_store("k01"));
    }
    // The loop moved the view, so it goes back to the row that it was on.
    list.go_to(current);
    return saved;
}

Verdict save_line_item(Table line_item, Values entries)
{
    const Values line = with_entries(line_item, k02, entries);
    if (Verdict checked = k02_edit(line); !checked)
        return checked;
    // Taken from the combined line, so that a new part number is paired with the stored codes when
    // those were not entered.
    entries.set(product_id_of(line, k02));
    // 12 at 2.5000 gives 30.00.
    entries.set(
        "clnext_k02", extend_value(line.value("clnqty_k02").number(), line.value("cln_up_k02").number()));
    return on_full_disk(update_row(line_item, entries, commit_k02), "the CLIN was not saved");
}

Verdict save_invoice(Table invoice, Table line, const Values& entries)
{
    const Values new_invoice = with_entries(invoice, k04, entries);
    const Values new_line = with_entries(line, k05, entries);
    if (Verdict checked = k05_edit(new_invoice); !checked)
        return checked;
    // The invoice line also has to meet the line item's rules, which are given the invoice's
    // columns along with its own.
    if (Verdict checked = k02_edit(Values(new_line).set(new_invoice)); !checked)
        return checked;
    const Decimal quantity = new_line.value("invqty_k05").number();
    if (quantity.is_zero())
        return {fail("The quantity shipped may not be zero."), "invqty"};

    Values invoice_changes = entries.by_name(layout_of(k04));
    // Tests the combined row: "ST" is filled in only when neither the stored invoice nor the
    // entries have a type.
    if (new_invoice.value("st_typ_k04").is_empty())
        invoice_changes.set("st_typ_k04", "ST");
    Values line_changes = entries.by_name(layout_of(k05));
    line_changes.set(product_id_of(new_line, k05));
    line_changes.set("invext_k05", extend_value(quantity, new_line.value("inv_up_k05").number()));
    // If the line is refused, the invoice's changes are undone with it.
    const Completion saved = save("commit_k04", {invoice, line}, [&] {
        if (const Completion stored = update_row(invoice, invoice_changes, commit_k04); !stored)
            return stored;
        // Every contract's first shipment has this number.
        if (invoice.text("shipno_k04").endsWith("0001"))
            keep_as_defaults(invoice, k04, {"shipno"});
        return update_row(line, line_changes, commit_k05);
    });
    return on_full_disk(saved, "the invoice was not saved");
}

Verdict save_shipment_notice(Table invoice, const Values& entries, bool set_as_default)
{
    if (Verdict checked = edit_856(with_entries(invoice, k04, entries)); !checked)
        return checked;
    const Completion saved = save("commit_k04", {invoice}, [&] {
        // The carrier defaults are read from the view's row after this update, so they are the
        // values just stored, and a failed store leaves the defaults alone.
        const Completion stored = update_row(invoice, entries, commit_k04);
        if (stored && set_as_default)
            keep_as_defaults(invoice, k04, carrier_stems());
        return stored;
    });
    return on_full_disk(saved, "the ship notice was not saved");
}

Completion void_shipment(int idnk05)
{
    const Table line = idnk05_to_k05_view(idnk05);
    const int idnk04 = line.integer("idnk04_k05");
    // Counted before the purge, since it decides both the question asked and whether the invoice
    // goes too.
    const bool is_only_line = idnk04_to_k05_view(idnk04).count() == 1;
    if (!confirm("Purge without undo request",
            is_only_line ? "Purge this invoice?" : "Purge CLIN from  this invoice?", Answer::no))
        return fail("Void Invoice request cancelled.");

    const Completion voided = all_or_nothing(Commit::purge, "commit_k05", [&] {
        const Completion purged = commit_k05(line, Commit::purge);
        // The invoice is opened only after its line is gone, so the view holds it as that purge
        // left it. If its own purge fails, the line comes back as well.
        return purged && is_only_line ? commit_k04(idnk04_to_k04_view(idnk04), Commit::purge) : purged;
    });
    return on_full_disk(voided, "the shipment was not voided");
}

} // namespace tw
