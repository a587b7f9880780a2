/*
 * Builds the contracts screen as one frame of eight pages and runs it until it closes. The pages
 * share one Selection by reference, so the row chosen on one page decides what later ones load.
 */
#include "contracts/screens/contracts_screen.h"

#include "contracts/screens/clin_detail_page.h"
#include "contracts/screens/clin_list_page.h"
#include "contracts/screens/contract_page.h"
#include "contracts/screens/invoice_page.h"
#include "contracts/screens/ship_notice_page.h"
#include "contracts/screens/shipments_page.h"
#include "contracts/screens/summary_page.h"
#include "contracts/screens/upload_page.h"
#include "core/key_store.h"

namespace tw {
namespace {

class ContractsScreen : public ListScreen {
public:
    ContractsScreen() : ListScreen("contract", {"Tarnwick Contracts Manager", {1100, 540}, "Info"})
    {
        // The order counts: invoice_page_number 6 and ship_notice_page_number 7 are places in this
        // list.
        place(page_frame({&summary_, &contract_, &clin_list_, &clin_detail_, &shipments_, &invoice_,
            &ship_notice_, &upload_}));
    }

private:
    void opened() override
    {
        // The first setting answers for both: once it has a value, neither is written here.
        if (!getkey("yn_810_x01").isEmpty())
            return;
        putkey("yn_810_x01", "y");
        putkey("yn_856_x01", "n");
    }

    void header_double_clicked(Grid& grid, int column) override
    {
        ListScreen::header_double_clicked(grid, column);
        // Sorting goes back to the first row, so the line item is matched after it.
        if (summary_.is_active())
            summary_.follow_line_item();
    }

    // Declared before the pages, which take a reference to it while they are constructed.
    Selection selection_;
    ContractSummaryPage summary_{selection_};
    ContractPage contract_{selection_};
    ClinListPage clin_list_{selection_};
    ClinDetailPage clin_detail_{selection_};
    ShipmentsPage shipments_{selection_};
    InvoicePage invoice_{selection_};
    ShipNoticePage ship_notice_{selection_};
    UploadPage upload_{selection_};
};

} // namespace

Completion contract_form()
{
    ContractsScreen().run_modal();
    return started("contract_form");
}

} // namespace tw
