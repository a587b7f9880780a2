/*
 * Lists the lines that allqtb_v returns, read once at opening; Export works on that same table
 * with the columns the grid shows and dates the result today.
 */
#include "quotes/screens/history_screen.h"

#include "platform/base/clock.h"
#include "quotes/quote_file_actions.h"
#include "quotes/quote_lists.h"
#include "quotes/screens/quote_line_grid.h"

namespace tw {
namespace {

// Puts MCAGE in front of the columns shared with the quote file screen. The insertion changes only
// this local vector, so the other screen's grid is unaffected.
std::vector<GridColumn> history_columns()
{
    std::vector<GridColumn> columns = quote_line_columns();
    columns.insert(columns.begin(), {"MCAGE", "mcage_qtb", 50});
    return columns;
}

} // namespace

QuoteHistoryScreen::QuoteHistoryScreen()
    : ManagedScreen(
        "qt_view", {"Tarnwick Quotation Detail Viewer", {1300, 560}, "Status", StatusColours::by_value}),
      list_(grid("Quotes", history_columns())),
      page_("Quotation History",
          Stack{
              list_,
              Line{stretch,
                  button("Export",
                      [this] { show_status(export_quotes(list_.table(), shown_columns(list_), today())); })},
          })
{
    place(page_frame({&page_}));
}

void QuoteHistoryScreen::opened()
{
    list_.show(allqtb_v());
    show_status(succeed("%1 quotes found. Double-click a column header to sort.", list_.table().count()));
}

} // namespace tw
