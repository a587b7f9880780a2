/*
 * Drives quoting on a notice held in memory, with no wizard screen. `add_item` appends to the
 * items, and `quote` then hands the notice to the real quoting function, with the wizard hook
 * replaced by one that writes the test's edits to the work row. Results are read back from the
 * store by id, or flattened to text for comparison.
 */
#include "support/program/quoting.h"

#include "core/start_up.h"
#include "core/value_utilities.h"
#include "quotes/quote_store.h"
#include "support/user.h"

#include <QScopeGuard>

namespace tw::test {

Quoting::Quoting()
{
    make_notice();
}

void Quoting::make_notice()
{
    using namespace column;
    notice.items = Table::cursor({integer("trn_id_a12"), text("ref_no", 20), integer("item_no"),
        text("agency", 6), text("solicit_id", 17), text("ype_no", 14), date("close_date"), text("nsn", 16),
        text("part_no", 32), text("vpn", 32), text("mfg_cage", 5), text("desc", 40), integer("qty"),
        text("unit", 2), number("est_value", 15, 2), text("buyer_name", 30), text("buyer_fax", 12),
        text("buyer_code", 5)});
    notice.part_numbers =
        Table::cursor({integer("trn_id_a15"), text("mcage", 5), text("part_no", 32), text("aprved_a15", 1)});
    // `STR` pads the id to ten places, so keys sort by item and then by part: item 7 with PN-7
    // gives nine blanks and "7PN-7".
    notice.part_numbers.add_tag({"mpn", "STR(trn_id_a15,10)+part_no"});
    notice.destinations = Table::cursor({integer("trn_id_a14"), text("itemno_dst", 6), text("add1_dst", 80)});
}

int Quoting::run_whole(User& user, const std::function<void()>& on_main_screen)
{
    // The fixture's own start is undone first, and the steps for the main screen are registered
    // before `tw2_main`, since that call lasts for the whole run.
    stop();
    user.expect_screen("Tarnwick Solicitation Notices", [&] {
        ui::Screen& main = user.screen();
        on_main_screen();
        user.settle();
        if (main.is_open())
            main.close();
    });
    return tw2_main();
}

void Quoting::add_item(int trn_id, const Values& changes)
{
    Values item{{"trn_id_a12", trn_id}, {"ref_no", "101-417"}, {"item_no", notice.items.record_count() + 1},
        {"agency", "DSCR"}, {"solicit_id", "SPE4A6-26-T-0001"}, {"ype_no", "0012345678"},
        {"close_date", QDate(2026, 3, 30)}, {"nsn", "5305-01-234-5678"}, {"part_no", fmt("PN-%1", trn_id)},
        {"vpn", fmt("PN%1", trn_id)}, {"mfg_cage", "7M001"}, {"desc", "SCREW, MACHINE"}, {"qty", 100},
        {"unit", "EA"}, {"est_value", 250.00_dec}, {"buyer_name", "Pat Lane"}, {"buyer_code", "PL1"}};
    // Changes win over the defaults. Without one for it, the item number is the count of items so
    // far plus one.
    notice.items.append(item.set(changes));
}

Completion Quoting::quote(const Values& edits, bool update_qtb_only)
{
    // The former hook is held as a copy and comes back on every way out, an exception included.
    const auto put_back = qScopeGuard([wizard = twx_client_quot] { twx_client_quot = wizard; });
    twx_client_quot = [&](QuoteWork& work) {
        // Read before any update, since the edits may change the status. The first-use values go
        // in ahead of the edits, so a test can override them.
        const bool is_first = work.qb2_tab.text("systat_qb2") == first_use_status;
        if (is_first)
            work.qb2_tab.update({{"scage_qtb", "1ABC2"}, {"defalt_qb2", "yes"}});
        work.qb2_tab.update(edits);
        return succeed("");
    };
    return quote_item_function(update_qtb_only, notice);
}

Row Quoting::line(int idnqtb)
{
    return find_quote_line(idnqtb).value();
}

Row Quoting::quote_file(int idnqta)
{
    return find_quote_file(idnqta).value();
}

QString columns(const Fields& row, const QString& names)
{
    QStringList values;
    for (const QString& name : names.split(' '))
        values << field_to_string(row.value(name));
    return values.join('|');
}

QStringList columns_of_rows(const Table& table, const QString& names)
{
    QStringList rows;
    for (const Row row : table.rows())
        rows << columns(row, names);
    return rows;
}

} // namespace tw::test
