/*
 * A five-column layout and two helpers, one filling a table with numbered rows and one collecting
 * ids, give the table tests common data.
 */
#pragma once

#include "platform/table/table.h"
#include "support/testing.h"

namespace tw::test {

inline const Layout parts{column::integer("id"), column::text("name", 12), column::number("price", 8, 2),
    column::date("date"), column::memo("notes")};

/// Gives the names the ids from 1 on.
inline Table with_names(Table table, const QStringList& names)
{
    // Ids go on from the record count, so a call on a table of two records starts at 3.
    for (const QString& name : names)
        table.append({{"id", table.record_count() + 1}, {"name", name}, {"notes", "About " + name}});
    return table;
}

inline std::vector<int> ids(const Rows& rows)
{
    std::vector<int> found;
    for (const Row row : rows)
        found.push_back(row.integer("id"));
    return found;
}

} // namespace tw::test
