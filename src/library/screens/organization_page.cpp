/*
 * Searches for organizations and lists them in a grid. A query turns the chosen option and the
 * typed key into a request, fetches the list and passes it on with its no-match text. For a given
 * row, solicitations_request supplies the address of that organization's solicitations.
 */
#include "library/screens/organization_page.h"

#include "library/reply_lists.h"

namespace tw {
namespace {

Grid organization_grid()
{
    return grid("Organizations",
        {{"CAGE", "e_code_j02", 55}, {"Name", "e_name_j02", 230}, {"Phone No", "phone_j02", 100},
            {"FAX No", "fax_j02", 100}, {"Address 1", "addr1_j02", 160}, {"Address 2", "addr2_j02", 110},
            {"Address 3", "addr3_j02", 160}});
}

} // namespace

OrganizationQueryPage::OrganizationQueryPage(const QueryParms& service, SolicitationsPage& solicitations)
    : LibrarySearchPage(
        {"Organization Query", {"Name", "CAGE"}, organization_grid(), "entity Number records."}, service,
        solicitations)
{
    key_.max_length(80);
}

void OrganizationQueryPage::query()
{
    // The cast ties the options to OrganizationKey, so "Name" must stay first and "CAGE" second.
    const LibrarySearch search =
        organization_search(service_, static_cast<OrganizationKey>(key_kind_.chosen()), key_.text());
    show_status(0, "Downloading entity information.");
    show_found(fetch_organizations(search.request), search);
}

QString OrganizationQueryPage::solicitations_request(const Fields& organization) const
{
    return organization_solicitations_request(service_, organization);
}

} // namespace tw
