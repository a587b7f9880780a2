#pragma once

#include "contracts/contract_layouts.h"
#include "core/completion.h"
#include "core/table_access.h"

namespace tw {

// What all writers of the contract database share.

/// Stores a view's current row: one of the roll-up commits, or a `plain_store`.
using RowStore = std::function<Completion(Table view, Commit operation)>;
/// For k01, k03 and k06, which have no parents.
RowStore plain_store(const QString& reference);

/// Adds a row with a new id, stamped with the time and the user, and gives the id.
Result<int> add_row(Table view, ContractTable table, const Values& values, const RowStore& store);
/// Changes the view's current row and stores it. After a failure the row is as it was.
Completion update_row(Table view, const Values& changes, const RowStore& store);

/// Runs the work as one transaction, which only its success commits. Any failure has code 1; one of the
/// database's own reads like a refused store with that operation and reference.
Completion all_or_nothing(
    Commit operation, const QString& reference, const std::function<Completion()>& work);

/// The status, with now as its time.
Values new_status(ContractTable table, Status status);
/// The row's columns of those stems and that table code, named for another table. Nulls are left out.
Values carried_over(const Fields& row, const QString& code, ContractTable target, const QStringList& stems);

/// "add", "update" or "purge".
QString to_text(Commit operation);

} // namespace tw
