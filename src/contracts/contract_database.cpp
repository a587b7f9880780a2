/*
 * Looks after the files of the contract database and the open handles to its tables. An exclusive
 * lock on the container guards the whole database, and stored_table takes it if nobody has yet,
 * then opens each table at its first use and keeps it in open_contract_tables. Building and
 * purging close a table's kept handle before they touch its file.
 */
#include "contracts/contract_database.h"

#include "contracts/payment_terms.h"
#include "core/pub.h"
#include "core/table_access.h"
#include "platform/base/files.h"

namespace tw {
namespace {

using enum ContractTable;

constexpr QByteArrayView container_text =
    "Tarnwick contract database. Its data is in k01_tab to k06_tab.\r\n";

// The lock lasts as long as this file object, so resetting the pointer releases it.
std::unique_ptr<File> container;
std::map<ContractTable, Table> open_contract_tables;

/// The references to parents, and what else the views look rows up by.
QStringList indexed_stems(ContractTable table)
{
    switch (table) {
    case k01: return {"po_no"};
    case k02: return {"idnk01"};
    case k03: return {"status"};
    case k04: return {"idnk01", "idnk03", "status"};
    case k05: return {"idnk02", "idnk04"};
    default: return {};
    }
}

// Adds only what the table lacks, so it can run at each opening. Tables without indexed stems
// still get the unique tag on their id.
void add_missing_tags(Table table, ContractTable code)
{
    if (!table.has_tag(id_column(code)))
        table.add_tag({.name = id_column(code), .unique = true});
    for (const QString& stem : indexed_stems(code))
        add_tag(table, column_of(code, stem));
}

/// The tags are the program's own, so a damaged index file is set aside and they are built anew.
void rebuild_damaged_indexes()
{
    for (const ContractTable code : contract_tables) {
        // contains() comes first because operator[] would insert an entry. The call that sets the
        // index aside comes last in the test below, so it is reached only for a table that is
        // closed and has a file.
        const bool is_open = open_contract_tables.contains(code) && open_contract_tables[code];
        if (is_open || !file_of(code).is_file() || !set_aside_damaged_index_of(file_of(code)))
            continue;
        Table table = open_table(file_of(code), Access::exclusive);
        add_missing_tags(table, code);
        table.close();
    }
}

void build_table(ContractTable code)
{
    open_contract_tables[code].close();
    Table table = Table::create(file_of(code), layout_of(code));
    add_missing_tags(table, code);
    table.close();
}

void purge_tables()
{
    // Children go before their parents: k05 refers to k04 and k02, and k04 to k03 and k01.
    for (const ContractTable code : {k05, k04, k03, k02, k01}) {
        open_contract_tables[code].close();
        erase_table(file_of(code));
    }
}

} // namespace

QStringList container_file_names()
{
    return {"twk_db1.dbc", "twk_db1.dct", "twk_db1.dcx"};
}

Path file_of(ContractTable table)
{
    return pub.pub_twk_db1_dir / (to_text(table) + "_tab.dbf");
}

void deliver_contract_database()
{
    file_system().make_folder(pub.pub_twk_db1_dir);
    for (const ContractTable table : contract_tables) {
        if (!file_of(table).exists())
            build_table(table);
    }
    for (const QString& name : container_file_names()) {
        if (const Path file = pub.pub_twk_db1_dir / name; !file.exists())
            replace_file(file, container_text);
    }
}

void open_contract_database()
{
    // An earlier lock of the program's own is released first, or it could block the new one. If
    // the lock fails, the container stays empty and the next stored_table tries again.
    container.reset();
    auto file = file_system().open(pub.pub_twk_db1, OpenMode::read);
    if (!file->try_lock(File::Lock::exclusive))
        throw Error(ErrorNumber::file_in_use, fmt("File '%1' is in use.", pub.pub_twk_db1));
    container = std::move(file);
    rebuild_damaged_indexes();
}

void close_contract_database()
{
    container.reset();
    for (auto& [code, table] : std::exchange(open_contract_tables, {}))
        table.close();
}

Table stored_table(ContractTable code)
{
    if (!container)
        open_contract_database();
    Table& table = open_contract_tables[code];
    if (!table) {
        // The handle is kept only once its tags are there; if adding them throws, the next call
        // starts over.
        const Table opened = open_table(file_of(code));
        add_missing_tags(opened, code);
        table = opened;
    }
    return table;
}

void util_db1(const std::optional<QString>& operation)
{
    if (!operation || operation == "purge")
        purge_tables();
    // Runs over all the tables, so a call without an operation renews the payment terms too,
    // though the purge spares them.
    if (!operation || operation == "build")
        std::ranges::for_each(contract_tables, build_table);
    if (operation == "terms")
        std::ignore = add_std_terms();
}

} // namespace tw
