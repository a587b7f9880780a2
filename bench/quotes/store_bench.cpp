/*
 * Times the storing of a quote in a store of twenty thousand lines against one of two hundred, so
 * the ratio shows how the cost grows with the store. Each size gets its own temporary folder and
 * journal and is filled in one transaction. The quotes then go through a work row in a cursor, the
 * way qtb_row_to_database takes them.
 */
#include "core/pub.h"
#include "platform/table/transaction.h"
#include "quotes/quote_entry.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_store.h"
#include "quotes/quote_tables.h"
#include "support/bench.h"

#include <QTemporaryDir>

namespace tw::bench {
namespace {

constexpr int lines_in_a_file = 20;

void fill_store(int line_count)
{
    Transaction transaction;
    store_default_line({});
    for (int item = 1; item <= line_count; ++item) {
        const Row line = add_quote_line({{"trn_id_qtb", item}, {"gennte_qtb", QString(400, 'n')}});
        if (item % lines_in_a_file == 0)
            closeqta(line.integer("idnqta_qtb"));
    }
    transaction.commit();
}

/// Stores the item's newest line with another price: as a new line the first time, then in place.
void requote(int item, Table& work_row)
{
    const Row earlier = newest_quote_line(item).value();
    // The work row names the line that it came from, and its price differs from the stored one by
    // 1.
    work_row.update(earlier.values().set(
        {{"idnsrc_qb2", earlier.value("idnqtb_qtb")}, {"up1_qtb", earlier.number("up1_qtb") + 1}}));
    if (!qtb_row_to_database(work_row))
        qFatal("The quote was not stored.");
}

double time_of_a_quote(int line_count)
{
    const QTemporaryDir folder;
    pub.pub_default_location = folder.path() + '/';
    open_journal(pub.pub_default_location);
    pub.pub_qta_tab = open_qta();
    pub.pub_qtb_tab = open_qtb();
    fill_store(line_count);

    Table work_row = Table::cursor(qtb_layout() + qb2_columns());
    work_row.append();
    constexpr int items_in_a_run = 10;
    // Counts on across the runs: 7 runs of 10 take items 1 to 70, so each is fresh at its first
    // requote, and even the store of 200 lines has enough.
    int item = 0;
    const double time = best_of(7, [&] {
        for (int done = 0; done < items_in_a_run; ++done) {
            requote(++item, work_row);
            requote(item, work_row);
        }
    });

    close_all_tables();
    close_journal();
    return time / (2 * items_in_a_run);
}

const Case store("quotes.store", [] {
    return Comparison{time_of_a_quote(20'000), "200 lines", time_of_a_quote(200)};
});

} // namespace
} // namespace tw::bench
