#pragma once

#include "forms/form.h"
#include "transfer/maker_addresses.h"

namespace tw {

/// A page of the library screen: one list from the query service. The grid holds the list's work table, which
/// is erased when another takes its place or the screen goes.
class LibraryPage : public Page {
protected:
    /// The count text follows the number of rows on the status line.
    LibraryPage(QString caption, const QueryParms& service, Grid list, QString count_text);

    /// Shows the list with its count. A failure is shown instead, and leaves the page as it was.
    bool install(const Result<Table>& fetched);
    /// From now on a double-click on a header gives that column's one order, from the top.
    void sort_without_reversing();

    const QueryParms& service_;
    Grid list_;

private:
    QString count_text_;
};

} // namespace tw
