#pragma once

#include "platform/base/path.h"

#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace tw::bench {

/// The peer: a database with its default settings, among them the rollback journal and full syncing.
class Sqlite {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    explicit Sqlite(const Path& file) { check(sqlite3_open(file.text().toUtf8().constData(), &database_)); }
    ~Sqlite() { sqlite3_close(database_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    void run(const char* sql) { check(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True when the statement has a row.
    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int check(int result) const
    {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(database_));
        return result;
    }

    sqlite3* database_ = nullptr;
};

} // namespace tw::bench
