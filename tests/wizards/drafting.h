#pragma once

#include "support/program/quoting.h"
#include "wizards/quote_draft.h"

namespace tw::test {

/// An item of an agency without a bid board, and a default quote with which every later page passes.
class Drafting : public Quoting {
protected:
    Drafting()
    {
        add_item(70);
        EXPECT_TRUE(
            quote({{"valday_qtb", 90}, {"shpcty_qtb", "Dayton, OH"}, {"sname_qtb", "Miami Valley Supply"},
                {"saddr1_qtb", "12 Mill Road"}, {"scitys_qtb", "Dayton, OH"}, {"s2cage_qtb", "1ABC2"},
                {"s3cage_qtb", "1ABC2"}, {"staxid_qtb", "12-3456789"}}));
        add_item(71, {{"agency", "NAVY"}, {"solicit_id", "N00104-26-Q-0001"}});
    }

    /// The item's work, with these changes to its row.
    QuoteWork prepare(const Values& changes = {})
    {
        QuoteWork work = sol_row_to_qb2_tab(false, notice);
        work.qb2_tab.update(changes);
        return work;
    }

    /// What the bid board adds for a purchase of 100 by part number, from an approved source.
    static void add_bid_board(QuoteWork& work)
    {
        work.qb2_tab.update({{"agency_qtb", "DIBBS2"}, {"sol_no_qtb", "SPE4A6-26-T-0001"},
            {"bqs_ok_qb2", "yes"}, {"basqty_qb2", 100}, {"idsind_qb2", "P"}, {"fobcod_qb2", "D"},
            {"inspcd_qb2", "O"}, {"busflg_qb2", "Y"}});
        work.c93_tab.set("aprved_c93", "A");
    }

    /// Two production lines of 60 and 40, a first article, and three price breaks.
    static void add_contract_lines(QuoteWork& work)
    {
        work.qb2_tab.set("fatqty_qb2", 1);
        const auto add = [&](const char* clin, const char* title, int quantity, const char* type,
                             const char* code) {
            work.bd5_tab.append({{"lin_no_bd5", clin}, {"ltitle_bd5", title}, {"reqqty_bd5", quantity},
                {"req_um_bd5", "EA"}, {"reqaro_bd5", 60}, {"qtdaro_bd5", 60}, {"mrtype_bd5", type},
                {"altrid_bd5", code}, {"shptol_bd5", "Distribution Depot, Tracy CA"}});
        };
        add("0003", "Production Item", 40, "part", "");
        add("0002", "Contractor FAT", 1, "alt", "S00000053");
        add("0001", "Production Item", 60, "part", "");
        for (const int number : {1, 2, 3}) {
            work.bd7_tab.append({{"pbk_no_bd7", number}, {"ptitle_bd7", fmt("Break %1", number)},
                {"qty_lo_bd7", number * 50 - 49}, {"qty_hi_bd7", number * 50}});
        }
    }

    /// One clause with two blocks, and another with one.
    static void add_clauses(QuoteWork& work)
    {
        for (const auto& [clause, block, count] : {std::tuple{1, 1, 2}, {1, 2, 2}, {2, 1, 1}}) {
            work.cbb_tab.append({{"idnj22_cbb", clause}, {"regtyp_cbb", "FAR"},
                {"cls_no_cbb", fmt("52.219-%1", clause)}, {"title_cbb", "Place of Performance"},
                {"effdte_cbb", QDate(2005, 4, 1)}, {"fib_no_cbb", block}, {"fibcnt_cbb", count}});
        }
    }

    /// Two production lines with four ranges each, in the wrong order.
    static void add_idpo_ranges(QuoteWork& work)
    {
        for (const int line : {2, 1}) {
            for (const int low : {40, 30, 20, 10}) {
                work.cf6_tab.append({{"prd_no_cf6", line}, {"lineno_cf6", fmt("000%1", line)},
                    {"prdesc_cf6", "SCREW, MACHINE"}, {"qtylow_cf6", low}, {"qty_hi_cf6", low + 9}});
            }
        }
    }
};

} // namespace tw::test
