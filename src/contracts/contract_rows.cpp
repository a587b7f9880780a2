/*
 * Adds, changes and stores rows of the contract tables for the code that edits and assembles them.
 * The way a row is stored is passed in, so the same steps serve tables with and without parents.
 * Exceptions and refused stores both come back as completions with code 1, which keep the message
 * and whether the disk was full.
 */
#include "contracts/contract_rows.h"

#include "core/key_store.h"
#include "platform/base/clock.h"
#include "platform/table/transaction.h"

namespace tw {

// The reference is captured by copy, since the store may be called after the argument is gone.
RowStore plain_store(const QString& reference)
{
    return
        [reference](Table view, Commit operation) { return commit_view_record(view, operation, reference); };
}

Result<int> add_row(Table view, ContractTable table, const Values& values, const RowStore& store)
{
    int id = 0;
    const Completion stored = or_failure([&] {
        id = idnnam_to_new_identity("idn" + to_text(table));
        Values row{{id_column(table), id}, {column_of(table, "adtime"), now()},
            {column_of(table, "adname"), "User"}};
        // A batch goes by its id.
        if (table == ContractTable::k03)
            row.set("inb_no_k03", id);
        // The caller's values are laid over the id and the stamp, so one for the same column would
        // win.
        view.append(row.set(values));
        return store(view, Commit::add);
    });
    if (!stored)
        return Completion(1, stored.text(), stored.is_disk_full());
    return {id, stored};
}

Completion update_row(Table view, const Values& changes, const RowStore& store)
{
    const Completion stored = or_failure([&] {
        view.update(changes);
        return store(view, Commit::update);
    });
    if (stored)
        return stored;
    view.revert();
    return {1, stored.text(), stored.is_disk_full()};
}

Completion all_or_nothing(Commit operation, const QString& reference, const std::function<Completion()>& work)
{
    std::optional<Completion> outcome;
    const Attempt attempt = tolerate([&] {
        Transaction transaction;
        outcome = work();
        // Without this commit the transaction ends with the block and its changes are undone.
        if (*outcome)
            transaction.commit();
    });
    if (!attempt) {
        // An exception during an update of k04 reads "update- commit_k04-" and then the database's
        // message.
        return {1, fmt("%1- %2-%3", operation, reference, attempt.message()), is_disk_full(*attempt.error)};
    }
    // The work has returned by now, so the outcome is set.
    return {*outcome ? 0 : 1, outcome->text(), outcome->is_disk_full()};
}

Values new_status(ContractTable table, Status status)
{
    return {{column_of(table, "status"), to_text(status)}, {column_of(table, "sttime"), now()}};
}

// With the code "k01" and the target k04, "cr_nam_k01" becomes "cr_nam_k04". Leaving out nulls
// matters when the result is laid over other values, such as defaults, which then stay.
Values carried_over(const Fields& row, const QString& code, ContractTable target, const QStringList& stems)
{
    Values values;
    for (const QString& stem : stems) {
        const QString column = stem + '_' + code;
        if (const Value value = row.value(column); !value.is_null())
            values.set(column_of(target, stem), value);
    }
    return values;
}

QString to_text(Commit operation)
{
    if (operation == Commit::update)
        return "update";
    return operation == Commit::add ? "add" : "purge";
}

} // namespace tw
