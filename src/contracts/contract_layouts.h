#pragma once

#include "platform/table/layout.h"

namespace tw {

/// The tables of the contract database, by the codes that end their column names; parents come first.
enum class ContractTable {
    k01, ///< Contracts: one purchase order and release each.
    k02, ///< Their line items, the CLINs.
    k03, ///< Invoice batches, each sent as one EDI file.
    k04, ///< Invoices, with their shipment notices.
    k05, ///< Invoice lines.
    k06, ///< Payment terms.
};

inline constexpr std::array contract_tables{ContractTable::k01, ContractTable::k02, ContractTable::k03,
    ContractTable::k04, ContractTable::k05, ContractTable::k06};

/// "k01"
QString to_text(ContractTable table);
/// "po_no_k01" for the stem "po_no".
QString column_of(ContractTable table, const QString& stem);
/// "idnk01_k01"
QString id_column(ContractTable table);

const Layout& layout_of(ContractTable table);
/// The last columns of k01, k02 and k04, which came with the EDI invoice (810) and shipment notice (856).
/// Tables of an older release lack them.
Layout columns_810_856(ContractTable table);

/// The stems of the name and address of "pr" (the paying office), "pe" (the payee) or "st" (the ship-to
/// party).
QStringList address_stems(const QString& party);
/// The stems of the contacts: "ac" is the administrative contracting officer, "cr" the contract manager.
QStringList contact_stems();

enum class Status {
    fresh,
    ordered,
    incomplete,
    shipped,
    cancelled,
    complete,
    exported,
    ftped,
    emailed,
    sent
};
/// As it is stored.
QString to_text(Status status);

} // namespace tw
