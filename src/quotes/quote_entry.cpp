/*
 * Takes a quote from the chosen item to the database. quote_item_function checks that there is an
 * item, builds the work tables, hands them to the wizard and makes sure that the quote is stored.
 * The wizard can save through the callback in work.store, which leads to qtb_row_to_database and
 * from there to store. store decides between changing the line that the work row started from and
 * adding a new one.
 */
#include "quotes/quote_entry.h"

#include "core/pub.h"
#include "core/table_access.h"
#include "platform/table/transaction.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_store.h"

#include <QScopeGuard>

namespace tw {

namespace {

/// An update leaves a line's ids, its item and its history as they are.
const char* const kept_by_an_update[] = {"idnqtb_qtb", "adtime_qtb", "idnqta_qtb", "trn_id_qtb", "trnref_qtb",
    "trnitm_qtb", "agency_qtb", "duedte_qtb", "buycod_qtb", "yp_no_qtb", "sol_no_qtb", "vpn_qtb", "desc_qtb",
    "nsn_qtb", "solqty_qtb", "done_qtb", "dntime_qtb", "sent_qtb", "sntime_qtb", "ackdes_qtb", "aktime_qtb"};

const char* const notes_columns[] = {"gennte_qtb", "pkgnte_qtb"};

// The notes lose their trailing blanks here, so that update_line does not take mere padding for a
// change.
Values quote_in(const Fields& work_row)
{
    Values quote = work_row.values().by_name(qtb_layout());
    for (const char* notes : notes_columns)
        quote.set(notes, trim_right(work_row.text(notes)));
    return quote;
}

// The columns removed from quote are the ones that keep their stored values, so a column that an
// update must not touch belongs in kept_by_an_update.
void update_line(Row& line, Values quote)
{
    for (const char* column : kept_by_an_update)
        quote.remove(column);
    // Every memo that is written lengthens the memo file.
    for (const char* notes : notes_columns) {
        if (quote.value(notes) == line.value(notes))
            quote.remove(notes);
    }
    line.update(quote.by_name(line.layout()));
}

Completion store(const Fields& work_row)
{
    const int start_id = work_row.integer("idnsrc_qb2");
    const bool is_update = start_id != 0 && !work_row.flag("done_qtb");
    auto start_line = find_quote_line(start_id);
    if (is_update && !start_line)
        return fail("Unable to locate quote. Identity is %1.", start_id);

    const Values quote = quote_in(work_row);
    const bool is_first = !is_update && work_row.text("systat_qb2") == first_use_status;
    // The default line and the quote are written under one transaction and committed together. The
    // missing start line is reported before it begins, so that failure writes nothing.
    Transaction transaction;
    if (is_first || work_row.text("defalt_qb2") == "yes")
        store_default_line(quote);
    if (is_update)
        update_line(*start_line, quote);
    else
        add_quote_line(quote);
    transaction.commit();

    if (is_update)
        return succeed("Quote has been updated.");
    return succeed(start_id == 0 ? "New quote has been added." : "Quote has been added to a new batch.");
}

} // namespace

bool has_item_to_quote(bool update_qtb_only, const Table& items)
{
    // Identity 0 is the default line's, and is what a table reads as when it has no current row.
    if (update_qtb_only)
        return pub.pub_qtb_tab.integer("trn_id_qtb") != 0;
    // The table is tested first, as the caller may have passed none.
    return items && items.integer("trn_id_a12") != 0;
}

Completion quote_item_function(bool update_qtb_only, const NoticeTables& notice)
{
    if (!has_item_to_quote(update_qtb_only, notice.items))
        return fail("No item was chosen to quote.");

    QuoteWork work;
    const Completion prepared = or_failure([&] {
        work = sol_row_to_qb2_tab(update_qtb_only, notice);
        return started("quote_item_function");
    });
    if (!prepared)
        return prepared;

    // The wizard's widgets may hold on to the tables for a while after it has closed.
    const auto erase_work_tables = qScopeGuard([&] {
        for (const Table& table : {work.qb2_tab, work.cbb_tab, work.c93_tab, work.view_371, work.cf6_tab,
                 work.bd5_tab, work.bd7_tab})
            close_view(table);
    });
    if (!twx_client_quot)
        return fail("The quote wizard is not available.");
    std::optional<Completion> stored;
    // The callback refers to work and stored by reference, so it must not be called after this
    // function has returned. Each call replaces the remembered result.
    work.store = [&] {
        work.qb2_tab.go_top();
        stored = qtb_row_to_database(work.qb2_tab);
        return *stored;
    };
    if (const Completion saved = twx_client_quot(work); !saved)
        return fail("%1", saved.text());
    // A wizard that succeeds without saving leaves stored empty, and the quote is then stored
    // here. Otherwise the result of its last save is returned, even if that was a failure, and
    // nothing is stored twice.
    return stored ? *stored : work.store();
}

Completion qtb_row_to_database(const Fields& work_row)
{
    return or_failure([&] { return store(work_row); });
}

} // namespace tw
