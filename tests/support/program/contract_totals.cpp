/*
 * Recomputes the totals kept on parent rows from their stored child rows, driven by a list of
 * parent, total, child and share, then each contract line's status from its quantities. Mismatches
 * are reported through EXPECT, so one run can list several.
 */
#include "support/program/contract_totals.h"

#include "contracts/contract_database.h"
#include "contracts/roll_ups.h"
#include "support/testing.h"

namespace tw::test {
namespace {

using enum ContractTable;

/// A parent's column, and what each of its children adds to it.
struct RollUp {
    ContractTable parent;
    const char* total;
    ContractTable child;
    std::function<Decimal(const Fields&)> share;
};

} // namespace

void expect_totals_agree()
{
    const auto value = [](const char* name) {
        return [name](const Fields& row) { return row.number(name); };
    };
    const auto one = [](const Fields&) { return 1; };
    const std::vector<RollUp> roll_ups{
        {k01, "cvalue_k01", k02, value("clnext_k02")},
        {k01, "clncnt_k01", k02, one},
        {k01, "opncnt_k01", k02,
            [](const Fields& row) { return row.text("status_k02") == "shipped" ? 0 : 1; }},
        {k02, "shpqty_k02", k05, value("invqty_k05")},
        {k03, "invtot_k03", k04, value("clntot_k04")},
        {k03, "sactot_k03", k04, value("sacamt_k04")},
        {k03, "invcnt_k03", k04, one},
        {k04, "clntot_k04", k05, value("invext_k05")},
        {k04, "clncnt_k04", k05, one},
    };
    for (const auto& [parent, total, child, share] : roll_ups) {
        std::map<int, Decimal> sums;
        // Children are summed under the parent id they name, whether or not that parent exists.
        for (const Row row : stored_table(child).rows())
            sums[row.integer(column_of(child, "idn" + to_text(parent)))] += share(row);
        for (const Row row : stored_table(parent).rows()) {
            // A parent without children gets 0 from the map, so its stored total must be 0.
            EXPECT_EQ(row.number(total), sums[row.integer(id_column(parent))]) << total;
            sums.erase(row.integer(id_column(parent)));
        }
        // Each parent found has erased its sum; what is left belongs to children whose parent is
        // missing.
        EXPECT_TRUE(sums.empty()) << "orphans under " << total;
    }
    for (const Row line : stored_table(k02).rows())
        EXPECT_EQ(line.text("status_k02"),
            to_text(set_status_k02(line.integer("clnqty_k02"), line.integer("shpqty_k02"))));
}

} // namespace tw::test
