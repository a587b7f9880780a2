#pragma once

#include "platform/base/path.h"

namespace tw {

/// Makes the writes to stored tables in its scope all or nothing, through a crash or a full disk: without
/// `commit` they are undone. A write outside any transaction is one of its own. Transactions nest; an inner
/// one that is not committed undoes only its own writes. Work tables and cursors take no part, but a view's
/// stored rows go back with their tables: their changes are pending again. Keep none open across a dialog or
/// a transfer.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// When it throws, nothing has changed.
    void commit();

private:
    int depth_;
    bool finished_ = false;
};

inline const QString journal_name = "tables.jnl";

/// Keeps the journal in that folder from now on, after undoing whatever a crash left in it.
/// Call it before opening tables, and only in the one process that owns the folder.
void open_journal(const Path& folder);
/// Erases the journal's file; for the clean exit, a backup and a restore. No transaction may be open.
void close_journal();

} // namespace tw
