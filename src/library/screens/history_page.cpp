/*
 * Shows the purchase history of the part that is current in another page's list. The follow method
 * hands over that list and enables the page. On each activation the current part's NIIN is
 * compared with the one last fetched, and a download runs only when they differ.
 */
#include "library/screens/history_page.h"

#include "core/date_utilities.h"
#include "library/nsn_texts.h"
#include "library/reply_lists.h"
#include "library/requests.h"

namespace tw {
namespace {

Grid history_grid()
{
    const auto contract_date = [](const Fields& row) { return dtoc_mm_dd_yy(row.date("cntdte_j04")); };
    return grid("Purchases",
        {{"Supplier", "e_name_j02", 250}, {"CAGE", "e_code_j02", 55},
            GridColumn("Quantity", "qty_j04", 70).right_aligned(), {"UM", "ui_j04", 35},
            GridColumn("Unit Price", "up_j04", 100).masked("###,###,###.###"),
            GridColumn("Date", "cntdte_j04", 70).computed(contract_date), {"Contract No", "cntrct_j04", 150},
            {"Agency", "agency_j04", 70}});
}

} // namespace

ProcurementHistoryPage::ProcurementHistoryPage(const QueryParms& service)
    : LibraryPage("Procurement History", service, history_grid(), "Procurement History records.")
{
    const auto shown = [this](const QString& caption, const QString& column) {
        return text_box(caption, field(parts_, column)).read_only();
    };
    const Form part{
        shown("Part Number", "pn_j03").wide(),
        shown("Description", "desc_j01").wide(),
        text_box("NSN", computed([this] { return j01_to_nsn(parts_); })).read_only().chars(18),
    };
    const Form manufacturer{shown("CAGE", "e_code_j02").chars(8), shown("Manufacturer", "e_name_j02").wide()};
    place(Stack{Group{"", Line{part, manufacturer}}, list_});
    sort_without_reversing();
    // Until follow supplies a table, the page must stay closed, since activated reads parts_
    // without checking it.
    set_enabled(false);
}

void ProcurementHistoryPage::follow(Table parts)
{
    parts_ = std::move(parts);
    set_enabled(true);
}

void ProcurementHistoryPage::activated()
{
    clear_status();
    load();
    // Part rows with the same NIIN share one history, so moving between them downloads nothing.
    if (const QString niin = parts_.text("niin_j01"); niin != pha_niin_)
        download(niin);
    list_.focus();
}

void ProcurementHistoryPage::download(const QString& niin)
{
    // Hidden first, so that the former part's purchases do not stand under the new part; install
    // shows the grid again only on success.
    list_.set_visible(false);
    show_status(0, "Downloading procurement history.");
    // A failure is not remembered, so that entering the page again tries again.
    pha_niin_ = install(fetch_history(history_request(service_, niin))) ? niin : no_niin;
}

} // namespace tw
