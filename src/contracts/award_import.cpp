/*
 * Imports award rows into the contract tables k01 and k02. c66_to_db gives each row a transaction
 * of its own, in which import_row looks up the contract by po_no and rel_no, adds it if it is
 * missing, and then does the same for the line item by its clin. new_contract and new_line_item
 * build the values to store from the award and the default settings. The counts in Added run
 * through the whole import and end up in the closing message.
 */
#include "contracts/award_import.h"

#include "contracts/contract_defaults.h"
#include "contracts/contract_views.h"
#include "contracts/invoice_assembly.h"
#include "contracts/product_id.h"
#include "contracts/roll_ups.h"

namespace tw {
namespace {

using enum ContractTable;

struct Added {
    int contracts = 0;
    int line_items = 0;
};

/// Cut as it will be stored, or a second import would not find it.
QString key_of(const Fields& award, ContractTable table, const QString& stem)
{
    const QString column = stem + "_c66";
    // The cut comes before the trim, as it can leave new blanks at the end: with a column width of
    // 4, "ABC DE" becomes "ABC " and then "ABC". The stem must exist in the table's layout, since
    // the found column is dereferenced unchecked.
    return trim_right(award.text(column).left(find_column(layout_of(table), column_of(table, stem))->width));
}

QString ship_to_type(const Fields& award)
{
    return award.value("st_typ_c66").is_empty() ? "ST" : award.text("st_typ_c66");
}

Values new_contract(const Fields& award, bool has_810_856)
{
    Values contract = carried_over(award, "c66", k01,
        {"po_no", "rel_no", "cntdte", "tcn", "pr_cod", "c4_cod", "st_cod", "mf_cod", "pe_cod"});
    contract.set(new_status(k01, Status::fresh)).set(defaults_for(k01, contact_stems()));
    contract.set("appeid_k01", award.text("gs03_c66")).set("st_typ_k01", ship_to_type(award));
    // The award's own c4_cod wins over the default setting.
    if (award.value("c4_cod_c66").is_empty())
        contract.set(defaults_for(k01, {"c4_cod"}));
    if (has_810_856)
        contract.set(carried_over(
            award, "c66", k01, QStringList{"cntpri", "ordrno"} + address_stems("pr") + address_stems("pe")));
    return contract;
}

Values new_line_item(const Fields& award, int idnk01, bool has_810_856)
{
    Values line =
        carried_over(award, "c66", k02, {"clin", "clnqty", "cln_ui", "cln_up", "po105", "nsn", "desc"});
    line.set("idnk01_k02", idnk01).set(new_status(k02, Status::fresh));
    // Both factors are rounded before they are multiplied: a quantity of 2.6 and a price of
    // 1.23456 go in as 3 and 1.2346.
    line.set("clnext_k02",
        extend_value(award.number("clnqty_c66").rounded(0), award.number("cln_up_c66").rounded(4)));

    const QString cage = award.text("mcage_c66");
    const QString part_number = award.text("mpn_c66");
    // The code and the part number switch to the vcage and vpn columns together, so that a number
    // is not stored beside the code from the other pair.
    line.set("mcage_k02", is_blank(part_number) ? award.text("vcage_c66") : cage);
    line.set("mpn_k02", is_blank(part_number) ? award.text("vpn_c66") : part_number);
    line.set(part_to_pid(award.text("nsn_c66"), cage, part_number).columns(k02));
    if (has_810_856) {
        line.set("st_typ_k02", ship_to_type(award));
        line.set(carried_over(award, "c66", k02, QStringList{"st_cod", "mf_cod"} + address_stems("st")));
    }
    return line;
}

Completion import_row(const Fields& award, Added& added)
{
    // A cancelling row still goes through the adding steps, so an unknown contract is first stored
    // and then marked as cancelled.
    const bool cancels = award.text("beg01_c66") == "01";
    const Table contract =
        po_no_rel_no_to_k01_view(key_of(award, k01, "po_no"), key_of(award, k01, "rel_no"));
    // The view tells by its columns whether the database can hold the additional fields; this
    // works on an empty view too.
    const bool has_810_856 = contract.has_column("cntpri_k01");
    if (contract.is_empty()) {
        if (const Result<int> stored =
                add_row(contract, k01, new_contract(award, has_810_856), plain_store("k01"));
            !stored)
            return stored.completion();
        ++added.contracts;
    }

    // Read through the same view in both cases, whether the contract was found or add_row has just
    // stored it.
    const int idnk01 = contract.integer("idnk01_k01");
    const Table lines = idnk01_to_k02_view(idnk01);
    const QString clin = key_of(award, k02, "clin");
    // Looked up afresh for each row, so a clin that occurs twice in the award table is added once.
    if (!lines.find([&](const Fields& line) { return line.text("clin_k02") == clin; })) {
        if (const Result<int> stored =
                add_row(lines, k02, new_line_item(award, idnk01, has_810_856), commit_k02);
            !stored)
            return stored.completion();
        ++added.line_items;
    }

    // Last, since a new line item gives the contract the status of its counts.
    if (!cancels)
        return started("c66_to_db");
    return update_row(
        idnk01_to_k01_view(idnk01), new_status(k01, Status::cancelled), plain_store("k01 status"));
}

} // namespace

Completion c66_to_db(const Path& award_table)
{
    return or_failure([&] {
        Added added;
        for (const Row award : open_table(award_table).rows()) {
            // One transaction a row, so that no contract is left "New" and without its line item.
            const Completion imported =
                all_or_nothing(Commit::add, "k01", [&] { return import_row(award, added); });
            if (!imported)
                return imported;
        }
        return succeed("%1 contracts, %2 CLINs added.", added.contracts, added.line_items);
    });
}

} // namespace tw
