/*
 * Brings tables of earlier releases up to the present layout. tarnwick3_retrofit_mgr runs the
 * quote, notice and contract steps in turn; begin_856 adds the 810 and 856 columns to three
 * contract tables. Most steps look for a column first and do nothing if the work is done, so they
 * can be repeated. Contract tables are shared through the open container, which is closed before
 * they are replaced or opened exclusively.
 */
#include "admin/retrofits.h"

#include "contracts/contract_database.h"
#include "core/date_utilities.h"
#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "core/table_access.h"
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "platform/table/transaction.h"
#include "quotes/quote_layouts.h"

namespace tw {

namespace {

using enum ContractTable;

const QDate contract_retrofit_day(2002, 7, 9);

/// A version ends in the month, day and year of its build.
QDate date_of_version(const QString& version)
{
    // For 3.00.061513 the last six characters, 061513, are read as month 06, day 15, year 13. A
    // shorter version gives an invalid date.
    return version.size() < 6 ? QDate() : mmddyy_to_date(version.right(6));
}

Column quote_column(const QString& name)
{
    return *find_column(qtb_layout(), name);
}

void update_rows(const Table& table, const Values& values, const RowTest& test = {})
{
    // One transaction covers the whole table, and it is committed only after the last row. An
    // empty test selects every row.
    Transaction transaction;
    for (Row row : table.rows()) {
        if (!test || test(row))
            row.update(values);
    }
    transaction.commit();
}

/// Closes the contract tables so that they can be had exclusively, and takes the container again.
void reopen_contract_database()
{
    close_contract_database();
    if (pub.pub_twk_db1.is_file())
        open_contract_database();
}

void install_delivered_container()
{
    const Path& program_folder = pub.pub_default_location;
    // Copying needs both a delivered container and one in use. Within that, a delivered file that
    // is absent is passed over, and its counterpart in use stays.
    const bool replaces = (program_folder / pub.pub_twk_db1.name()).is_file() && pub.pub_twk_db1.is_file();
    for (const QString& name : container_file_names()) {
        if (replaces && (program_folder / name).is_file())
            replace_with_copy(program_folder / name, pub.pub_twk_db1_dir / name);
    }
    for (const QString& name : container_file_names())
        tolerate([&] { erase_file(program_folder / name); });
}

void rename_invoiced_status(ContractTable code)
{
    if (!file_of(code).is_file())
        return;
    // The test is on the beginning of the status, so longer texts that start with "invoiced"
    // become shipped too.
    const QString status = column_of(code, "status");
    update_rows(open_table(file_of(code), Access::exclusive), {{status, to_text(Status::shipped)}},
        [&](const Fields& row) { return row.text(status).startsWith("invoiced"); });
}

/// `marker` is the stem of one of the new columns.
Completion add_810_856_columns(const Path& folder, ContractTable code, const QString& marker,
    const std::function<void(const Table&)>& fill = {})
{
    reopen_contract_database();
    Table table = open_table(folder / file_of(code).name(), Access::exclusive);
    // The marker speaks for the whole set of columns. Returning here also skips the fill, so a
    // second run does not overwrite values entered since the first.
    if (table.has_column(column_of(code, marker)))
        return succeed("Database already converted.");
    table.add_columns(columns_810_856(code));
    if (fill)
        fill(table);
    table.close();
    return succeed("Database has been converted.");
}

} // namespace

Completion tarnwick3_retrofit_mgr()
{
    std::ignore = add_hubzsb_to_qtb_tab(pub.pub_qtb_tab);
    std::ignore = drop_fillin_clauses_from_ref_tab(pub.pub_ref_tab, get_table_folder());
    // A missing or unreadable version counts as old. One dated 8 July 2002 still gets the contract
    // step; one dated 9 July 2002 does not.
    const QDate previous = date_of_version(trim(getkey("Tarnwick version")));
    if (!previous.isValid() || previous < contract_retrofit_day)
        std::ignore = retrofit_contracts_7_9_02();
    return started("tarnwick3_retrofit_mgr");
}

Completion add_hubzsb_to_qtb_tab(Table lines)
{
    // One column stands for the three that are added together. The existing rows get starting
    // values, since adding columns is followed by no other fill.
    if (!lines.has_column("hubzsb_qtb")) {
        lines.add_columns(
            {quote_column("hubzsb_qtb"), quote_column("altadr_qtb"), quote_column("chlbor_qtb")});
        update_rows(lines, {{"hubzsb_qtb", "N"}, {"altadr_qtb", "B"}, {"chlbor_qtb", "Y"}});
    }
    // Tested apart from the others, because a table may have those three and still lack this one.
    if (!lines.has_column("intnte_qtb"))
        lines.add_columns({quote_column("intnte_qtb")});
    return started("add_hubzsb_to_qtb_tab");
}

Completion drop_fillin_clauses_from_ref_tab(Table notices, const Path& table_folder)
{
    const QString column = "a16nam_cba";
    if (notices.has_column(column)) {
        for (Row notice : notices.rows()) {
            // The name comes from data, so it must be a bare name to keep the erasing inside the
            // table folder. Locked tables are left alone.
            const QString name = trim(notice.text(column));
            const Path table = table_folder / (name + ".dbf");
            if (is_bare_name(name) && table.is_file() && !is_locked_file(table))
                erase_table(table);
        }
        // Dropped last, since it holds the names of the tables to erase; its absence then marks
        // the work as done.
        notices.drop_column(column);
    }
    return started("drop_fillin_clauses_from_ref_tab");
}

Completion retrofit_contracts_7_9_02()
{
    // The container is let go of before its files are replaced, and taken again after.
    close_contract_database();
    install_delivered_container();
    reopen_contract_database();
    rename_invoiced_status(k01);
    rename_invoiced_status(k02);
    return started("retrofit_contracts_7_9_02");
}

Completion begin_856(const Path& folder)
{
    // The first failure ends the run with the earlier tables already converted. A later run passes
    // over those, as an already converted table reports success.
    for (const auto alter : {alter_k02, alter_k04, alter_k01}) {
        if (Completion altered = alter(folder); !altered)
            return altered;
    }
    return started("begin_856");
}

Completion alter_k01(const Path& folder)
{
    return add_810_856_columns(folder, k01, "cntpri");
}

Completion alter_k02(const Path& folder)
{
    // Opened first, so that the line items are left alone when there is nothing to fill them from.
    const Table contracts = open_table(folder / file_of(k01).name());
    return add_810_856_columns(folder, k02, "st_typ",
        [&](const Table& line_items) { std::ignore = k01_to_k02(contracts, line_items); });
}

Completion alter_k04(const Path& folder)
{
    // The columns are new, so every existing invoice row gets these starting values.
    return add_810_856_columns(folder, k04, "sh_cod", [](const Table& invoices) {
        update_rows(invoices, {{"yn_810_k04", "y"}, {"yn_856_k04", "n"}, {"swt_ui_k04", "LB"}});
    });
}

Completion k01_to_k02(const Table& contracts, const Table& line_items)
{
    std::map<int, Row> by_id;
    // If two contracts share an id, the first one read is kept, as emplace does not overwrite.
    for (const Row& contract : contracts.rows_by({}))
        by_id.emplace(contract.integer("idnk01_k01"), contract);

    Transaction transaction;
    for (Row item : line_items.rows()) {
        const auto contract = by_id.find(item.integer("idnk01_k02"));
        // A line item without a contract keeps its values. One whose idnk01_k02 is 7 takes three
        // values from the contract whose idnk01_k01 is 7.
        if (contract == by_id.end())
            continue;
        for (const char* stem : {"st_typ", "st_cod", "mf_cod"})
            item.set(column_of(k02, stem), contract->second.value(column_of(k01, stem)));
    }
    transaction.commit();
    return started("k01_to_k02");
}

} // namespace tw
