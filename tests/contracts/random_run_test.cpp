/*
 * Runs up to 1500 random contract actions from a fixed seed, about one in three with a disk fault
 * armed, and checks that the totals still agree. next_action() does the preparing and returns the
 * action as a closure; the test then arms the fault, runs the action and mends the disk. Ids are
 * drawn from the stored tables, so later actions build on what earlier ones left.
 */
#include "contracts/batch_processing.h"
#include "contracts/contract_edits.h"
#include "contracts/contracts_fixture.h"
#include "contracts/roll_ups.h"
#include "support/faulty_file_system.h"
#include "support/program/contract_totals.h"

#include <random>

namespace tw::test {
namespace {

class RandomRun : public ProgramFolder {
protected:
    int up_to(int most) { return 1 + static_cast<int>(random_() % most); }
    Decimal price() { return Decimal::scaled(up_to(999'999), 4); }

    int any_id(ContractTable code)
    {
        const Table table = stored_table(code);
        // Rows count from 0, hence the - 1; an id of 0 means an empty table.
        return table.is_empty() ? 0 : table.row_at(up_to(table.count()) - 1).integer(id_column(code));
    }

    /// Gets one action ready, so that only the action itself meets the faults.
    std::function<Completion()> next_action()
    {
        const int item = any_id(k02);
        const Table line = idnk05_to_k05_view(any_id(k05));
        // Without a line item only an import is possible, and kinds 5 to 8 wait until there is an
        // invoice line.
        const int kind = item == 0 ? 1 : up_to(line.is_empty() ? 4 : 8);
        if (kind == 1) {
            write_award_table(folder / "C66.DBF",
                {award(up_to(20), up_to(5)).set("cln_up", price()), award(up_to(20), up_to(5))});
            return [this] { return c66_to_db(folder / "C66.DBF"); };
        }
        if (kind == 2)
            return [=, this] {
                return save_line_item(
                    idnk02_to_k02_view(item), {{"clnqty_k02", up_to(30) - 1}, {"cln_up_k02", price()}});
            };
        if (kind <= 4)
            return [=, this] { return add_to_edi_batch({item, up_to(8), up_to(3) == 1}).completion(); };
        if (kind <= 6) {
            const Values entries{{"inv_no_k04", "1"}, {"shipno_k04", "NET0001"}, {"sacamt_k04", price()},
                {"invqty_k05", up_to(9)}, {"inv_up_k05", price()}};
            return
                [=] { return save_invoice(idnk04_to_k04_view(line.integer("idnk04_k05")), line, entries); };
        }
        if (kind == 7) {
            const bool is_only_line = idnk04_to_k05_view(line.integer("idnk04_k05")).count() == 1;
            // Queued here because the question comes up inside the action; its wording depends on
            // whether the invoice has other lines.
            dialogs.expect(
                is_only_line ? "Purge this invoice?" : "Purge CLIN from  this invoice?", Answer::yes);
            return [=] { return void_shipment(line.integer("idnk05_k05")); };
        }
        return [batch = any_id(k03)] { return process_batch(batch, Channel::none); };
    }

private:
    std::mt19937 random_{2026};
};

TEST_F(RandomRun, EveryTotalStaysTheSumOfItsChildren)
{
    FaultyFileSystem disk;
    ASSERT_TRUE(restart());
    int failures = 0;
    for (int step = 1; step <= 1500 && !HasFailure(); ++step) {
        const auto action = next_action();
        // An action that makes fewer disk calls than the number drawn meets no fault.
        if (up_to(3) == 1)
            disk.fail_once(up_to(25));
        // A read that fails is an error rather than a refusal.
        failures += or_failure(action) ? 0 : 1;
        disk.mend();
        if (step % 50 == 0)
            expect_totals_agree();
    }
    ASSERT_TRUE(restart());
    expect_totals_agree();
    // Refusals count too. Both limits guard against a run that did too little to prove anything.
    EXPECT_GT(failures, 100);
    EXPECT_GT(stored_table(k05).count(), 50);
    // Must come while disk still exists, since the fixture outlives it.
    stop();
}

} // namespace
} // namespace tw::test
