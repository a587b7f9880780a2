/*
 * Turns a notice's item, or a stored quote line, into the QuoteWork that the wizard edits.
 * sol_row_to_qb2_tab builds the work row, consults the bid board for two agencies or words a plain
 * reminder for the others, and only then proposes quantities, heads their columns and lists the
 * sources. The helpers pass results to each other through that one row, so their order matters:
 * head_quantities reads what propose_quantities wrote, and both ask bqs_ok_qb2 whether a base
 * quantity is known.
 */
#include "quotes/quote_work.h"

#include "core/decode_table.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "quotes/bid_board.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_store.h"
#include "quotes/start_values.h"
#include "quotes/work_tables.h"
#include "viewer/agencies.h"
#include "viewer/idpo_rules.h"
#include "viewer/stock_numbers.h"

namespace tw {

namespace {

struct Reminder {
    QString text;
    bool needs_attention = true;
};

// idnsrc_qb2 keeps the identity of the line the row came from, 0 for none. bqs_ok_qb2 starts at
// "no", so has_base_quantity stays false when the bid board is not asked.
Table start_work_row(const std::optional<Row>& earlier_line, const Table& item)
{
    Table row = work_table(qtb_layout() + qb2_columns());
    row.append(quote_start_values(earlier_line, item));
    row.update({{"idnsrc_qb2", earlier_line ? earlier_line->integer("idnqtb_qtb") : 0},
        {"systat_qb2", default_quote_line() ? in_use_status : first_use_status},
        {"w3isok_qb2", getkey("check_internet_enabled")}, {"bqs_ok_qb2", "no"}, {"defalt_qb2", "no"}});
    if (item) {
        row.set("sol_ui_qb2", item.text("unit"));
        // An estimate too wide for its column must not keep the item from being quoted.
        tolerate([&] { row.set("estval_qb2", item.number("est_value")); });
    }
    return row;
}

bool may_use_internet()
{
    return getkey("check_internet_enabled") == "yes";
}

bool has_base_quantity(const Fields& row)
{
    return row.text("bqs_ok_qb2") == "yes";
}

Reminder what_saving_does(const std::optional<Row>& earlier_line)
{
    const char* action = !earlier_line ? "Add" : earlier_line->flag("done_qtb") ? "Update and add" : "Update";
    return {fmt("%1 a quotation.", action), false};
}

// The first reminder that applies wins: a first article quantity of 2 is announced even when the
// board's 100 equals the item's 100. Without one, 100 against 80 asks for 100, provided bqs_ok_qb2
// is "yes".
Reminder compare_quantities(const Fields& row, const Decimal& item_quantity)
{
    if (const int first_articles = row.integer("fatqty_qb2"); first_articles != 0)
        return {fmt("First Article Test quantity is %1", first_articles)};
    const int board_quantity = row.integer("basqty_qb2");
    if (board_quantity == item_quantity)
        return {"DIBBS solicitation downloaded from Tarnwick Corp Server.", false};
    if (!has_base_quantity(row))
        return {"DIBBS quote template is unavailable."};
    return {fmt("Please quote solicitation quantity of %1, not %2.", board_quantity, item_quantity)};
}

Reminder consult_bid_board(QuoteWork& work, const NoticeTables& notice, const Decimal& item_quantity)
{
    if (!may_use_internet())
        return {"Internet access disabled for a DIBBS solicitation."};
    if (const Completion fetched = j28_to_qb2(work.qb2_tab, work.bd5_tab, work.bd7_tab); !fetched)
        return {fetched.text()};
    // This follows the fetch because it only sets addresses on lines already in bd5_tab.
    if (notice.destinations)
        a14_tab_to_bd5_tab(work.qb2_tab.integer("trn_id_qtb"), notice.destinations, work.bd5_tab);
    return compare_quantities(work.qb2_tab, item_quantity);
}

void propose_quantities(Fields& row)
{
    if (!has_base_quantity(row)) {
        row.set("qty1_qtb", row.integer("solqty_qtb"));
        return;
    }
    // The second quantity includes the first: a base of 100 with an option of 50 proposes 100 and
    // 150. Without an option it is 0, not the base again.
    const int base = row.integer("basqty_qb2");
    const int option = row.integer("optqty_qb2");
    row.update({{"qty1_qtb", base}, {"qty2_qtb", option != 0 ? base + option : 0},
        {"qty3_qtb", row.value("fatqty_qb2")}});
}

// Without a base quantity, 10, 20, 30 heads the third column "Alt2", while 10, 20, 5 and 10, 0, 5
// head it "FAT".
void head_quantities(Fields& row)
{
    const int second = row.integer("qty2_qtb");
    const int third = row.integer("qty3_qtb");
    // Without the bid board's word, a third quantity that does not continue the series is a first article.
    const bool is_first_article = has_base_quantity(row) ? row.integer("fatqty_qb2") != 0
                                                         : third != 0 && (second == 0 || second > third);
    if (second + row.integer("optqty_qb2") != 0)
        row.set("qty2hd_qb2", "Alt");
    if (is_first_article || third != 0)
        row.set("qty3hd_qb2", is_first_article ? "FAT" : "Alt2");
}

/// The agency's sources first, then the quote's own, then the notice's. The notice's approvals count only
/// when the agency named none.
Table list_sources(const Fields& row, const Table& part_numbers)
{
    Table sources = build_c93();
    const QString host = agency_to_web_host(adj_agc(row.text("agency_qtb")));
    if (may_use_internet() && (host == "DIBBS" || host == "DIBBS2"))
        niin_sol_no_to_c93(nsn_to_niin(row.text("nsn_qtb")), row.text("sol_no_qtb"), sources);
    // Taken before the quote's own source is added; later the list could be non-empty on that
    // account alone, and the notice's approvals would be dropped.
    const bool agency_named_some = !sources.is_empty();

    add_c93(row.text("mcage_qtb"), row.text("pn_qtb"), {}, sources);
    for (const Row& part : part_numbers_of(part_numbers, row.integer("trn_id_qtb"))) {
        const QString approval = agency_named_some ? QString() : part.optional("aprved_a15").text();
        add_c93(part.text("mcage"), part.text("part_no"), approval, sources);
    }
    return sources;
}

} // namespace

QuoteWork sol_row_to_qb2_tab(bool update_qtb_only, const NoticeTables& notice)
{
    const Table& item = notice.items;
    // With update_qtb_only the item's trn_id_a12 is not read, so that mode also works without an
    // item; the tests of `item` below allow for this.
    const std::optional<Row> earlier_line =
        update_qtb_only ? pub.pub_qtb_tab.row() : newest_quote_line(item.integer("trn_id_a12"));
    QuoteWork work{
        .qb2_tab = start_work_row(earlier_line, item),
        .cbb_tab = build_cbb(),
        .view_371 = decode_list("371"),
        .cf6_tab = build_cf6(),
        .bd5_tab = build_bd5_tab(),
        .bd7_tab = build_bd7_tab(),
        .idpo_flag = item && sol_row_to_idpo_flag(item),
    };
    Table& row = work.qb2_tab;

    const QString agency = adj_agc(row.text("agency_qtb"));
    const Reminder reminder = agency == "DSCC" || agency == "DIBBS2"
        ? consult_bid_board(work, notice, item ? item.number("qty") : row.number("solqty_qtb"))
        : what_saving_does(earlier_line);
    row.update({{"msgcod_qb2", reminder.needs_attention ? 1 : 0}, {"msgtxt_qb2", reminder.text}});

    // An earlier line keeps the quantities it was quoted with.
    if (!earlier_line)
        propose_quantities(row);
    head_quantities(row);

    work.c93_tab = list_sources(row, notice.part_numbers);
    for (Table list : {work.c93_tab, work.bd5_tab, work.bd7_tab})
        list.go_top();
    return work;
}

// The first destination of a line number wins, and later ones with that number are passed over.
// Every line is written, so one without a matching destination gets a blank address.
void a14_tab_to_bd5_tab(int trn_id, const Table& destinations, Table& bd5_tab)
{
    QHash<QString, QString> addresses;
    for (const Row destination : destinations.rows()) {
        if (destination.integer("trn_id_a14") == trn_id
            && !addresses.contains(destination.text("itemno_dst")))
            addresses.insert(destination.text("itemno_dst"), destination.text("add1_dst"));
    }
    for (Row line : bd5_tab.rows())
        line.set("shptol_bd5", addresses.value(line.text("lin_no_bd5")));
}

} // namespace tw
