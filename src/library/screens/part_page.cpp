/*
 * Searches for parts by NSN or part number and lists them in a grid. A successful search also
 * hands the list to the history page, which reads its current row from then on.
 */
#include "library/screens/part_page.h"

#include "library/nsn_texts.h"
#include "library/reply_lists.h"

namespace tw {
namespace {

Grid part_grid()
{
    // The NSN is computed because its class and NIIN come in separate columns.
    return grid("Parts",
        {{"Part Number", "pn_j03", 160}, {"CAGE", "e_code_j02", 55}, {"Manufacturer", "e_name_j02", 250},
            {"Description", "desc_j01", 220}, GridColumn("NSN", "nsn_j01", 125).computed(j01_to_nsn),
            {"RNCC", "rncc_j03", 45}, {"RNVC", "rnvc_j03", 45}});
}

} // namespace

PartQueryPage::PartQueryPage(
    const QueryParms& service, ProcurementHistoryPage& history, SolicitationsPage& solicitations)
    : LibrarySearchPage(
        {"Part Query", {"NSN", "Generic P/N", "Exact P/N"}, part_grid(), "Part Number records."}, service,
        solicitations),
      history_(history)
{
}

void PartQueryPage::query()
{
    // The cast needs the three options in the order of PartKey.
    const LibrarySearch search = part_search(service_, static_cast<PartKey>(key_kind_.chosen()), key_.text());
    show_status(0, "Downloading part information.");
    if (show_found(fetch_parts(search.request), search))
        history_.follow(list_.table());
}

QString PartQueryPage::solicitations_request(const Fields& part) const
{
    return part_solicitations_request(service_, part);
}

} // namespace tw
