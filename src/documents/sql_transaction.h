#pragma once

#include "core/completion.h"
#include "platform/odbc/connection.h"

// The one manual transaction that the program can have on an ODBC connection. Unlike other operations, these
// record only their text in `pub_comp`. After a failed commit or rollback the transaction is still in
// process.
namespace tw {

Completion begin_sql_trans(Connection connection);
/// On the connection that the pass-through cursor came from.
Completion begin_sql_trans_view(const Table& cursor);
Completion commit_sql_trans();
/// Also forgets a transaction whose connection is gone.
Completion rollback_sql_trans();

} // namespace tw
