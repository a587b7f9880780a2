/*
 * Shows the contracts, or their line items, and is where the screen's main list is opened and
 * reopened. In line item mode two lists are kept in step: a move in the grid is passed on to the
 * line items of the contract, and on return to the page the line item chosen elsewhere is found
 * again in the grid.
 */
#include "contracts/screens/summary_page.h"

#include "contracts/contract_download.h"
#include "contracts/contract_layouts.h"

namespace tw {
namespace {

GridColumn status_column(const QString& source)
{
    // The source is captured by value, since the lambda is called long after this function has
    // returned. Anything but the shipped status is red, an empty one included.
    return GridColumn("Status", source, 65).red_where([source](const Fields& row) {
        return row.text(source) != to_text(Status::shipped);
    });
}

Grid contract_grid()
{
    return grid("Contracts",
        {
            {"Contract No", "po_no_k01", 150},
            {"Release", "rel_no_k01", 50},
            {"Date", "cntdte_k01", 53},
            status_column("status_k01"),
            GridColumn("Value", "cvalue_k01", 80).masked(money_mask),
            {"ACO Name", "ac_nam_k01", 110},
            {"ACO Phone", "ac_tel_k01", 75},
            {"Contract Mgr", "cr_nam_k01", 105},
        });
}

Grid line_item_grid()
{
    return grid("Contract CLINs",
        {
            {"Contract No", "po_no_k01", 155},
            {"Release", "rel_no_k01", 50},
            {"CLIN", "clin_k02", 50},
            {"Added", "adtime_k02", 53},
            {"NSN", "nsn_k02", 110},
            {"Quantity", "clnqty_k02", 50},
            GridColumn("Unit Price", "cln_up_k02", 75).masked(money_mask),
            GridColumn("Extension", "clnext_k02", 80).masked(money_mask),
            status_column("status_k02"),
        });
}

} // namespace

ContractSummaryPage::ContractSummaryPage(Selection& selection)
    : ContractsPage("Summary", selection),
      grids_(contract_grid(), line_item_grid().after_move([this](const GridMove&) { follow_line_item(); }))
{
    place(Stack{
        Line{
            mode_.on_change([this] { reopen(); }),
            check_box("Ordered Only", variable(selection_.ordered_only)).live(),
            stretch,
            button("Refresh", [this] { reopen(); }),
            button("Download Contracts", [this] { download(); }),
        },
        grids_.frame(),
    });
}

void ContractSummaryPage::follow_line_item()
{
    // In contract mode the rows have no line item to follow.
    if (!selection_.lists_line_items)
        return;
    // Reopens the line items if the row belongs to another contract. Between two items of one
    // contract the list stays open and just its row moves.
    selection_.set_k02_to_k01();
    go_to_id(selection_.k02_view_form, "idnk02_k02", selection_.k01_view_form.integer("idnk02_k02"));
}

void ContractSummaryPage::activated()
{
    if (selection_.refresh_k01_view_form_flag || !selection_.k01_view_form)
        selection_.refresh_k01_view_form();
    // Goes the opposite way to follow_line_item and must run before contracts_page_init, which
    // calls that and would put the old line item back.
    if (selection_.lists_line_items && selection_.k02_view_form)
        go_to_id(selection_.k01_view_form, "idnk02_k02", selection_.k02_view_form.integer("idnk02_k02"));
    contracts_page_init();
}

void ContractSummaryPage::contracts_page_init()
{
    // The mode is also the grid's number: 1 for contracts, 2 for line items.
    grids_.show(mode_.chosen(), selection_.k01_view_form);
    follow_line_item();
}

void ContractSummaryPage::reopen()
{
    clear_status();
    // Set before the refresh, which reads it to choose the view.
    selection_.lists_line_items = mode_.chosen() == 2;
    // Raised so that the refresh, which lowers it again, returns to the same contract.
    selection_.refresh_k01_view_form_flag = true;
    selection_.refresh_k01_view_form();
    contracts_page_init();
}

void ContractSummaryPage::download()
{
    clear_status();
    const auto [outcome, may_have_changed] = download_contracts();
    // Tested apart from the outcome, so that rows changed before a failure are shown too.
    if (may_have_changed) {
        // The current contract may have the same id as before, and without the flag its open line
        // items would be kept as they were.
        selection_.refresh_k02_view_form_flag = true;
        selection_.refresh_k01_view_form();
        contracts_page_init();
    }
    show_status(outcome);
}

} // namespace tw
