#pragma once

#include "library/screens/library_page.h"

namespace tw {

/// The past purchases of the part on which the part list stands, fetched when the page is entered.
class ProcurementHistoryPage : public LibraryPage {
public:
    explicit ProcurementHistoryPage(const QueryParms& service);

    /// The page can be entered from now on, and shows the current row of that part list.
    void follow(Table parts);

private:
    static constexpr char no_niin[] = "00-000-0000";

    void activated() override;
    void download(const QString& niin);

    Table parts_;
    /// The NIIN whose history is on show.
    QString pha_niin_ = no_niin;
};

} // namespace tw
