#pragma once

#include "library/screens/search_page.h"

namespace tw {

/// Looks up suppliers and manufacturers by name or by CAGE.
class OrganizationQueryPage : public LibrarySearchPage {
public:
    OrganizationQueryPage(const QueryParms& service, SolicitationsPage& solicitations);

private:
    void query() override;
    QString solicitations_request(const Fields& organization) const override;
};

} // namespace tw
