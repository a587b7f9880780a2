#pragma once

#include "platform/base/error.h"
#include "platform/odbc/sql_result.h"

namespace tw {

/// The number of an `Error` that carries a data source's own refusal.
constexpr ErrorNumber odbc_refusal{1526};

/// A connection to an ODBC data source. It lasts until `disconnect`, and scripts know it by its handle.
/// Using one that is not open throws. No message shows a password.
class Connection {
public:
    explicit Connection(int handle) : handle_(handle) {}
    /// Takes a data source's name or a connection string. The handle is -1 when it is refused.
    static Connection connect(const QString& source);

    int handle() const { return handle_; }
    bool is_open() const;
    /// Whatever has not been committed is undone.
    void disconnect();

    /// Waits for the statement and reads its first result whole. A "?" stands for the next parameter.
    SqlResult execute(const QString& statement, const std::vector<Value>& parameters = {});

    /// In manual mode statements wait for `commit` or `rollback`, which return to automatic mode.
    /// The three changes say whether the data source agreed.
    bool is_manual() const;
    bool set_manual();
    bool commit();
    bool rollback();

private:
    int handle_;
};

} // namespace tw
