/*
 * Shows the line items of the current contract in a grid. The constructor fixes the columns, and
 * each activation points the selection at the contract again and hands the grid the resulting
 * rows.
 */
#include "contracts/screens/clin_list_page.h"

#include "contracts/screens/entries.h"
#include "contracts/screens/lists.h"

namespace tw {

ClinListPage::ClinListPage(Selection& selection)
    : ContractsPage("CLIN List", selection),
      grid_(grid("CLINs",
          {
              {"CLIN", "clin_k02", 50},
              {"Added", "adtime_k02", 53},
              {"NSN", "nsn_k02", 110},
              {"Quantity", "clnqty_k02", 50},
              {"Unit Price", "cln_up_k02", 75},
              GridColumn("Extension", "clnext_k02", 80).masked(money_mask),
              {"Shipped", "shpqty_k02", 50},
              {"Status", "status_k02", 65},
              {"Date", "sttime_k02", 53},
          }))
{
    place(Stack{contract_heading(selection_.k01_view_form), grid_});
}

void ClinListPage::activated()
{
    // Comes first, because the steps below use the view that it sets.
    selection_.set_k02_to_k01();
    load();
    show_list(grid_, selection_.k02_view_form);
    // The grid takes the focus only when there are rows to move through.
    if (require_rows(selection_.k02_view_form, no_line_items_text))
        grid_.focus();
}

} // namespace tw
