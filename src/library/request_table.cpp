/*
 * Makes the request table from a solicitation reply and changes its marks. The reply's columns are
 * carried over with the cdj columns added, and a line starts out marked when its status begins
 * with "open". The two selection functions rewrite the flag row by row.
 */
#include "library/request_table.h"

#include "core/temporary_names.h"

namespace tw {
namespace {

Layout request_columns()
{
    return {column::flag("selsol_cdj"), column::text("lgnnam_cdj", 16), column::text("lgpass_cdj", 16),
        column::text("reqref_cdj", 30), column::time("reqtme_cdj"), column::text("rqcage_cdj", 5)};
}

// Code 1 makes the outcome a failure when nothing changed.
Completion counted(int changed, const char* pattern)
{
    return {changed == 0 ? 1 : 0, fmt(pattern, changed)};
}

} // namespace

Table j08_view_to_cdj_tab(const Table& reply, const QString& login, const QString& requester_cage)
{
    Table requests = work_table(reply.layout() + request_columns());
    for (const Row line : reply.rows()) {
        requests.append(line.values().set({{"selsol_cdj", line.text("o_stat_j07").startsWith("open")},
            {"lgnnam_cdj", login}, {"rqcage_cdj", requester_cage}}));
    }
    requests.go_top();
    note_started("j08_view_to_cdj_tab");
    return requests;
}

Completion select_all_solicitations(const Table& requests)
{
    // Lines already marked are not counted: with 2 of 5 marked, the count is 3, and a second call
    // fails with 0.
    int marked = 0;
    for (Row line : requests.records()) {
        if (!line.flag("selsol_cdj")) {
            line.set("selsol_cdj", true);
            ++marked;
        }
    }
    return counted(marked, "%1 solicitations have been selected.");
}

Completion invert_solicitation_selection(const Table& requests)
{
    for (Row line : requests.records())
        line.set("selsol_cdj", !line.flag("selsol_cdj"));
    return counted(requests.count(), "%1 solicitations have been updated.");
}

} // namespace tw
