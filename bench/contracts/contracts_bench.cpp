/*
 * Times contract work at two table sizes and gives the smaller size as the peer, so the ratio
 * shows how the cost grows with the table. Both cases go through with_awards, which sets up and
 * starts a program folder, writes an award table and hands its path to the measurement.
 */
#include "contracts/award_import.h"
#include "contracts/invoice_assembly.h"
#include "core/run.h"
#include "core/start_up.h"
#include "platform/table/transaction.h"
#include "setup/program_folder_setup.h"
#include "support/bench.h"
#include "support/program/sample_awards.h"
#include "support/testing.h"

namespace tw::bench {
namespace {

constexpr int lines_a_contract = 5;

void require(const Completion& outcome)
{
    if (!outcome)
        qFatal("%s", qPrintable(outcome.text()));
}

/// Measures in a fresh program folder, given an award table of that many lines.
double with_awards(int lines, const std::function<double(const Path&)>& measure)
{
    const test::TempFolder folder;
    require(set_up_program_folder(folder / "program"));
    take_program_folder();
    require(start_up().completion());

    std::vector<Values> awards;
    for (int line = 0; line < lines; ++line)
        awards.push_back(test::award(line / lines_a_contract, line % lines_a_contract + 1));
    test::write_award_table(folder / "C66.DBF", awards);
    const double time = measure(folder / "C66.DBF");
    release_program_folder();
    return time;
}

double import_a_line(int lines)
{
    return with_awards(
        lines, [&](const Path& awards) { return milliseconds([&] { require(c66_to_db(awards)); }) / lines; });
}

double one_add(int lines)
{
    return with_awards(lines, [](const Path& awards) {
        // The filling is committed before the clock starts, so its cost does not fall on the adds.
        Transaction quick_filling;
        require(c66_to_db(awards));
        quick_filling.commit();
        int idnk02 = 0;
        // Every run takes the next number, 1 to 20, so no add repeats an earlier one.
        return best_of(20, [&] { require(add_to_edi_batch({++idnk02, 3}).completion()); });
    });
}

const Case import("contracts.import", [] {
    return Comparison{import_a_line(10'000), "1,000 lines", import_a_line(1'000)};
});
const Case ship("contracts.ship", [] { return Comparison{one_add(50'000), "500 lines", one_add(500)}; });

} // namespace
} // namespace tw::bench
