/*
 * Fetches solicitation data from the Tarnwick service and fills a quote's work row and tables from
 * it. For the bid board, the newest revision's rows are first sorted into contract lines, price
 * breaks and totals, and are written only when that has succeeded. Sources come from a second
 * request, whose failure is passed over. Each request first checks that the stored password can be
 * read, and a failure comes back as a result that carries its text.
 */
#include "quotes/bid_board.h"

#include "core/key_store.h"
#include "intake/reply_reader.h"
#include "quotes/contract_lines.h"
#include "quotes/work_tables.h"
#include "transfer/maker_addresses.h"
#include "viewer/stock_numbers.h"

namespace tw {

namespace {

constexpr int price_break_count = 6;
constexpr int price_breaks_in_reply = 3;

/// All that a reply has to say, gathered before anything is written.
struct BoardData {
    Values work_row;
    std::vector<Values> lines;
    std::vector<Values> price_breaks;
};

// A reply can mix revisions: of rows numbered 0, 1 and 1, the last two are kept, in the reply's
// order.
std::vector<Row> newest_revision(const Table& reply)
{
    int revision = 0;
    for (const Row row : reply.rows())
        revision = std::max(revision, row.integer("rev_no_j30"));
    std::vector<Row> rows;
    for (const Row row : reply.rows()) {
        if (row.integer("rev_no_j30") == revision)
            rows.push_back(row);
    }
    return rows;
}

Values contract_line(const Fields& row, const LineKind& kind)
{
    return {{"ltitle_bd5", altrid_to_altdes(kind.altrid)}, {"lin_no_bd5", row.text("solino_j28")},
        {"reqqty_bd5", row.integer("qtyqot_j28")}, {"req_um_bd5", row.text("qty_ui_j28")},
        {"reqaro_bd5", row.integer("dlyaro_j28")}, {"qtdaro_bd5", row.integer("dlyaro_j28")},
        {"fawacd_bd5", row.text("fawacd_j28")}, {"nsn_pn_bd5", row.text("nsn_pn_j28")},
        {"mrtype_bd5", line_types.text(kind.type)}, {"altrid_bd5", kind.altrid}};
}

std::vector<Values> price_breaks(const Fields& row)
{
    std::vector<Values> breaks;
    for (int number = 1; number <= price_break_count; ++number) {
        // The breaks for which the bid board has no range start out with the first one's.
        const int range = number <= price_breaks_in_reply ? number : 1;
        breaks.push_back({{"pbaifl_bd7", row.text("pbaifl_j28")}, {"pbk_no_bd7", number},
            {"ptitle_bd7", fmt("Quantity Price Break %1", number)},
            {"qty_lo_bd7", row.integer(fmt("qtylo%1_j28", range))},
            {"qty_hi_bd7", row.integer(fmt("qtyhi%1_j28", range))}, {"pbk_up_bd7", 0}});
    }
    return breaks;
}

/// Gives the work row's columns of these stems the row's values, or blanks when there is no row.
void copy_codes(const std::optional<Row>& row, const QStringList& stems, Values& work_row)
{
    for (const QString& stem : stems)
        work_row.set(stem + "_qb2", row ? row->text(stem + "_j28") : QString());
}

// An alternate line counts whatever its NIIN; any other line must match the NIIN asked for, and
// when that is not a valid one, none does. A production line of 5 for another NIIN, a matching
// line of 10 and an alternate of 2 give a base quantity of 10, an alternate quantity of 2 and two
// contract lines.
BoardData read_board(const Table& reply, const QString& niin)
{
    BoardData data;
    Decimal base_quantity;
    Decimal alternate_quantity;
    std::optional<Row> first_production, first_own, last_own, last;
    for (const Row& row : newest_revision(reply)) {
        last = row;
        const LineKind kind = classify_line(row.text("nsn_pn_j28"), row.text("solino_j28"));
        // Noted before the NIIN is compared, so a production line that is skipped below still
        // brings price breaks.
        if (kind.type == LineType::production && !first_production)
            first_production = row;

        if (kind.type == LineType::alternate) {
            alternate_quantity += row.integer("qtyqot_j28");
        } else if (is_niin(niin) && nsn_to_niin(kind.nsn) == niin) {
            base_quantity += row.integer("qtyqot_j28");
            // value_or keeps a row that is already there, so first_own stays at the first match
            // while last_own moves on.
            first_own = first_own.value_or(row);
            last_own = row;
        } else {
            continue;
        }
        data.lines.push_back(contract_line(row, kind));
    }

    // Without a production line there are no price breaks; with one, the first matching line is
    // preferred as their source.
    if (first_production)
        data.price_breaks = price_breaks(first_own.value_or(*first_production));
    data.work_row = {{"bqs_ok_qb2", base_quantity.is_zero() ? "no" : "yes"}, {"basqty_qb2", base_quantity},
        {"optqty_qb2", 0}, {"fatqty_qb2", alternate_quantity}};
    copy_codes(last_own, {"fobcod", "inspcd", "hlqsin", "idsind", "pbaifl"}, data.work_row);
    // last is set ahead of the checks in the loop, so these two flags may come from a row that
    // gave no contract line.
    copy_codes(last, {"busflg", "nf1flg"}, data.work_row);
    return data;
}

void append_all(Table& table, const std::vector<Values>& rows)
{
    // A null table takes nothing, and the other results are still written.
    if (!table)
        return;
    for (const Values& row : rows)
        table.append(row);
}

} // namespace

Completion j28_to_qb2(Fields& work_row, Table bd5_tab, Table bd7_tab)
{
    const Result<Table> reply = sol_no_to_j28_tab(work_row.text("sol_no_qtb"));
    if (!reply)
        return fail("%1", reply.text());

    return or_failure([&] {
        // All reading of the reply happens here, so a throw from it leaves the work row and both
        // tables untouched.
        const BoardData data = read_board(*reply, nsn_to_niin(work_row.text("nsn_qtb")));
        work_row.update(data.work_row);
        append_all(bd5_tab, data.lines);
        append_all(bd7_tab, data.price_breaks);
        return started("j28_to_qb2");
    });
}

void niin_sol_no_to_c93(const QString& niin, const QString& sol_no, Table& sources)
{
    const Result<Table> reply = niin_sol_no_to_j29_tab(niin, sol_no);
    if (reply) {
        tolerate([&] {
            const Value first_list = reply->value("idnj30_j30");
            for (const Row row : reply->rows()) {
                // With lists 7, 7 and 9 and a first_list of 7, the row of list 9 adds no source.
                if (row.value("idnj30_j30") == first_list)
                    add_c93(row.text("e_code_j02"), row.text("pn_j29"), "A", sources);
            }
        });
    }
    note_started("niin_sol_no_to_c93");
}

Result<Table> sol_no_to_j28_tab(const QString& sol_no)
{
    if (const QString unreadable = unreadable_password("lgpass_x01"); !unreadable.isEmpty())
        return fail("%1", unreadable);
    // The hyphens are taken out here, so "AB-12-C" is asked for as "AB12C"; niin_sol_no_to_j29_tab
    // leaves them in.
    return tarnwick_url_to_view(get_tarnwick_query_parms().request(
        "sol_no_to_j28_view", {{"sol_no", trim_right(sol_no).remove('-')}}));
}

Result<Table> niin_sol_no_to_j29_tab(const QString& niin, const QString& sol_no)
{
    if (const QString unreadable = unreadable_password("lgpass_x01"); !unreadable.isEmpty())
        return fail("%1", unreadable);
    return tarnwick_url_to_view(get_tarnwick_query_parms().request(
        "niin_sol_no_to_j29_view", {{"niin", niin}, {"sol_no", trim_right(sol_no)}}));
}

Result<Table> idnj22_to_j21_view_client(int clause_id)
{
    if (const QString unreadable = unreadable_password("lgpass_x01"); !unreadable.isEmpty())
        return fail("%1", unreadable);
    const QueryParms service = get_tarnwick_query_parms();
    // Stops before the request goes out, so that the user is told which form to fill in.
    if (is_blank(service.login) || is_blank(service.password))
        return fail("Use the Tarnwick:Demographics form to define your Login & Password.");

    const Result<Table> reply =
        tarnwick_url_to_view(service.request("idnj22_to_j21_view", {{"idnj22", to_text(clause_id)}}));
    if (!reply)
        return fail("%1", reply.text());
    return {*reply, succeed("Downloading solicitation clause text.")};
}

} // namespace tw
