#pragma once

#include "library/screens/history_page.h"
#include "library/screens/search_page.h"

namespace tw {

/// Looks up part numbers by NSN or by part number.
class PartQueryPage : public LibrarySearchPage {
public:
    PartQueryPage(
        const QueryParms& service, ProcurementHistoryPage& history, SolicitationsPage& solicitations);

private:
    void query() override;
    QString solicitations_request(const Fields& part) const override;

    ProcurementHistoryPage& history_;
};

} // namespace tw
