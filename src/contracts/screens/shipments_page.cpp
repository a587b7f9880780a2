/*
 * Lists the shipments of the current line item under a heading that names its contract and CLIN.
 * The row the user stops on is the list's current row, from which Selection later opens the
 * invoice.
 */
#include "contracts/screens/shipments_page.h"

#include "contracts/screens/entries.h"
#include "contracts/screens/lists.h"

namespace tw {

ShipmentsPage::ShipmentsPage(Selection& selection)
    : ContractsPage("Shipments", selection),
      grid_(grid("Shipment list",
          {
              GridColumn("Invoice No", "inv_no_k04", 70).right_aligned(),
              {"Date", "invdte_k04", 53},
              {"Quantity", "invqty_k05", 50},
              {"Shipment ID", "shipno_k04", 80},
              GridColumn("Final", "finals_k04", 40).computed([](const Fields& row) {
                  // The text is computed for display; sorting still goes by the flag itself.
                  return row.flag("finals_k04") ? "yes" : "no";
              }),
              {"Ship Date", "shpdte_k04", 53},
              {"EDI Status", "status_k04", 75},
              GridColumn("Batch No", "inb_no_k03", 55).masked("###,###"),
              GridColumn("Batch Desc", "inbdes_k03", 125).right_aligned(),
          }))
{
    // A reference, because reopening assigns a new table to this member, and the heading has to
    // read that one.
    Table& line = selection_.k02_view_form;
    place(Stack{
        contract_heading(selection_.k01_view_form,
            {text_box("CLIN", field(line, "clin_k02")).read_only().chars(9),
                text_box("NSN", field(line, "nsn_k02")).read_only().chars(18)}),
        grid_,
    });
}

void ShipmentsPage::activated()
{
    // The lists come first: load() then fills the heading from their current rows.
    selection_.set_k05_to_k02();
    load();
    show_list(grid_, selection_.k05_view_form);
    // An empty list has switched the page off, so the focus is left alone.
    if (require_rows(selection_.k05_view_form,
            "This CLIN has no shipments. Use the 'CLIN Detail' page to create an EDI transaction."))
        grid_.focus();
}

} // namespace tw
