/*
 * Stores a changed row and carries the difference into the totals, counts and statuses of its
 * parents. Each public commit wraps its row and operation in a Change, from which the roll-up for
 * that table finds the parents and works out the amounts. The commits call each other: an invoice
 * line stores its invoice through commit_k04, which reaches the batch, and its line item through
 * commit_k02, which reaches the contract. Parents are stored first and the row itself last, since
 * the differences are read from what the row had stored.
 */
#include "contracts/roll_ups.h"

#include "contracts/contract_views.h"

namespace tw {
namespace {

using enum ContractTable;

/// What storing a row changes for its parents.
struct Change {
    Table row;
    Commit operation;
    /// The roll-up's name in its texts.
    QString name;

    /// For a row that counts `before` as it is stored and `after` as it now stands.
    Decimal between(const Decimal& before, const Decimal& after) const
    {
        // An added row had nothing before, and a purged one has nothing after. With 5 stored and 8
        // now, an add gives 8, an update 3 and a purge -5.
        return (operation == Commit::purge ? Decimal() : after)
            - (operation == Commit::add ? Decimal() : before);
    }
    Decimal of(const char* column) const { return between(row.stored(column).number(), row.number(column)); }
    // Gives 1 for an add, 0 for an update and -1 for a purge.
    Decimal of_count() const { return between(1, 1); }

    /// A changed reference still charges the parent that the row had.
    Result<Table> parent(ContractTable table, const char* reference, Table (*open)(int, bool)) const
    {
        // An added row has no stored reference yet, so its current one is used.
        const int id = (operation == Commit::add ? row.value(reference) : row.stored(reference)).integer();
        const Table view = open(id, false);
        // Exactly one parent must be found. A missing one stops the roll-up here, since there
        // would be no row to take the amount.
        if (view.count() != 1)
            return fail("Found %1 record for idn%2 %3 in %4 %5", view.count(), table, id, name, operation);
        return view;
    }
};

// Changes only the view's current value. The stored value stays behind, and a further commit of
// the parent takes its own difference from the two.
void add_to(Table& parent, const QString& column, const Decimal& amount)
{
    parent.set(column, parent.number(column) + amount);
}

int open_count(const QString& status)
{
    return status == to_text(Status::shipped) ? 0 : 1;
}

Completion roll_up_line_item(const Change& change)
{
    Result<Table> contract = change.parent(k01, "idnk01_k02", idnk01_to_k01_view);
    if (!contract)
        return contract.completion();

    Table line = change.row;
    // Worked out from the quantities, not read from the status column, which still holds the
    // earlier status at this point.
    const Status status = set_status_k02(line.integer("clnqty_k02"), line.integer("shpqty_k02"));
    add_to(*contract, "cvalue_k01", change.of("clnext_k02"));
    add_to(*contract, "clncnt_k01", change.of_count());
    // Compares the stored status with the new one. When an update takes a line of 10 from 4
    // shipped to 10, it goes from open to not open, and the contract's open count falls by 1.
    add_to(*contract, "opncnt_k01",
        change.between(open_count(line.stored("status_k02").text()), open_count(to_text(status))));
    // Needs the counts as they stand after this change, so it must follow the steps above.
    const Status overall = set_status_k01(contract->integer("clncnt_k01"), contract->integer("opncnt_k01"));
    if (contract->text("status_k01") != to_text(overall))
        contract->update(new_status(k01, overall));
    if (const Completion stored = commit_view_record(*contract, Commit::update, "idnk01"); !stored)
        return stored;

    // An added line gets its status in any case, an updated one only when it differs. A purged
    // line is left alone, as it is about to go.
    if (change.operation == Commit::add
        || (change.operation == Commit::update && line.text("status_k02") != to_text(status)))
        line.update(new_status(k02, status));
    return commit_view_record(line, change.operation, "commit_k02");
}

Completion roll_up_invoice(const Change& change)
{
    Result<Table> batch = change.parent(k03, "idnk03_k04", idnk03_to_k03_view);
    if (!batch)
        return batch.completion();

    add_to(*batch, "invtot_k03", change.of("clntot_k04"));
    add_to(*batch, "invcnt_k03", change.of_count());
    add_to(*batch, "sactot_k03", change.of("sacamt_k04"));
    if (const Completion stored = commit_view_record(*batch, Commit::update, "idnk03"); !stored)
        return stored;
    return commit_view_record(change.row, change.operation, "commit_k04");
}

Completion roll_up_invoice_line(const Change& change)
{
    Result<Table> invoice = change.parent(k04, "idnk04_k05", idnk04_to_k04_view);
    if (!invoice)
        return invoice.completion();
    // Both parents are looked up before either is stored, so a missing line item is noticed before
    // the invoice is touched.
    Result<Table> line_item = change.parent(k02, "idnk02_k05", idnk02_to_k02_view);
    if (!line_item)
        return line_item.completion();

    add_to(*invoice, "clntot_k04", change.of("invext_k05"));
    add_to(*invoice, "clncnt_k04", change.of_count());
    // Goes through the invoice's own commit, not a plain store, so that the new line total also
    // reaches the batch.
    if (const Completion stored = commit_k04(*invoice, Commit::update); !stored)
        return stored;
    // The new shipped quantity makes commit_k02 work out the line item's status again, and with it
    // the contract's open count.
    add_to(*line_item, "shpqty_k02", change.of("invqty_k05"));
    if (const Completion stored = commit_k02(*line_item, Commit::update); !stored)
        return stored;
    return commit_view_record(change.row, change.operation, "commit_k05");
}

Completion commit(
    ContractTable table, const Table& row, Commit operation, Completion (*roll_up)(const Change&))
{
    const Change change{row, operation, fmt("bubble_%1", table)};
    const Completion stored =
        all_or_nothing(operation, fmt("commit_%1", table), [&] { return roll_up(change); });
    return stored ? succeed("%1 %2 completed normally.", change.name, operation) : stored;
}

} // namespace

Completion commit_k02(Table line_item, Commit operation)
{
    return commit(k02, line_item, operation, roll_up_line_item);
}

Completion commit_k04(Table invoice, Commit operation)
{
    return commit(k04, invoice, operation, roll_up_invoice);
}

Completion commit_k05(Table line, Commit operation)
{
    return commit(k05, line, operation, roll_up_invoice_line);
}

// For 10 ordered, 0 shipped gives ordered, 4 incomplete, and 10 or 12 shipped. Zero ordered must
// be tested first, because 0 shipped would otherwise count as fully shipped.
Status set_status_k02(int ordered, int shipped)
{
    if (ordered == 0)
        return Status::cancelled;
    if (shipped >= ordered)
        return Status::shipped;
    return shipped > 0 ? Status::incomplete : Status::ordered;
}

// With 3 lines, 3 open gives ordered, 2 open incomplete and 0 open shipped. A contract without
// lines also has none open, so that case is tested first.
Status set_status_k01(int line_count, int open_count)
{
    if (line_count == 0)
        return Status::cancelled;
    if (open_count == 0)
        return Status::shipped;
    return line_count > open_count ? Status::incomplete : Status::ordered;
}

} // namespace tw
