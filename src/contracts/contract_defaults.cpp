/*
 * Keeps default values for contract columns as settings and copies them into rows.
 * keep_as_defaults writes them and defaults_for reads them, both through default_setting, so the
 * stem "c4_cod" is kept as "contract_c4_cod" whatever the table.
 */
#include "contracts/contract_defaults.h"

#include "contracts/contract_rows.h"
#include "core/key_store.h"

namespace tw {
namespace {

using enum ContractTable;

Completion fill_where_blank(Table contracts, const char* blank_column, const QStringList& stems)
{
    Values filled;
    for (const auto& [column, value] : defaults_for(k01, stems)) {
        // An empty setting is left out, so that it cannot blank a column that has a value.
        if (!value.is_empty())
            filled.set(column, value);
    }
    for (const Row contract : contracts.rows()) {
        // One column decides for the whole group: where it is blank, the row's other columns in
        // the group are overwritten too.
        if (!contract.value(blank_column).is_empty())
            continue;
        contracts.go_to(contract);
        if (const Completion stored = update_row(contracts, filled, plain_store("k01")); !stored)
            return stored;
    }
    return succeed("Defaults copied to the database.");
}

} // namespace

QString default_setting(const QString& stem)
{
    return "contract_" + stem;
}

QStringList carrier_stems()
{
    return {"sh_cod", "rtedes", "pkgcod"};
}

Values defaults_for(ContractTable table, const QStringList& stems)
{
    Values values;
    for (const QString& stem : stems)
        values.set(column_of(table, stem), getkey(default_setting(stem)));
    return values;
}

void keep_as_defaults(const Fields& row, ContractTable table, const QStringList& stems)
{
    for (const QString& stem : stems) {
        const QString text = trim(row.text(column_of(table, stem)));
        putkey(default_setting(stem), stem == "c4_cod" ? upper(text) : text);
    }
}

Completion fill_in_defaults(Table contracts)
{
    // The filling moves the table's current record, so the position is put back afterwards, even
    // after a failure.
    const int current = contracts.record_number();
    Completion outcome = fill_where_blank(contracts, "cr_nam_k01", contact_stems());
    if (outcome)
        outcome = fill_where_blank(contracts, "c4_cod_k01", {"c4_cod"});
    go_recno(contracts, current);
    return outcome;
}

} // namespace tw
