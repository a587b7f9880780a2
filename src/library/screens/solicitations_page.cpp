/*
 * Downloads solicitations into a grid, lets the user mark rows and sends a request for them.
 * process_j08_query() fills, enables and activates the page, and activated() makes the buttons
 * usable. upload() then works on the marked table, and left() disables the page until another
 * query finds rows.
 */
#include "library/screens/solicitations_page.h"

#include "core/key_store.h"
#include "library/nsn_texts.h"
#include "library/reply_lists.h"
#include "library/request_table.h"
#include "transfer/solicitation_request.h"

namespace tw {
namespace {

Grid solicitation_grid()
{
    const auto nsn = [](const Fields& row) { return row_to_nsn(row, "j01"); };
    return grid("Solicitations found",
        {GridColumn("Add", "selsol_cdj", 36).editable(), {"Status", "o_stat_j07", 60},
            {"Solicitation No.", "sol_no_j07", 125}, {"Purchase Req No.", "pr_no_j08", 112},
            GridColumn("NSN", "nsn_01", 120).computed(nsn), {"Description", "desc_j01", 265},
            GridColumn("Quantity", "reqqty_j08", 60).masked("###,###,###"), {"Issued", "soldte_j07", 155},
            {"Closing", "clsdte_j07", 155}});
}

} // namespace

SolicitationsPage::SolicitationsPage(const QueryParms& service)
    : LibraryPage("Solicitations", service, solicitation_grid(), "solicitation."),
      select_all_(button("Select All", [this] { show_marked(select_all_solicitations(list_.table())); })),
      invert_(
          button("Invert Selection", [this] { show_marked(invert_solicitation_selection(list_.table())); }))
{
    place(Stack{list_, Line{select_all_, invert_, stretch, reference_, upload_}});
    set_enabled(false);
}

void SolicitationsPage::process_j08_query(const QString& request)
{
    show_status(0, "Downloading solicitations.");
    // After a failed install or an empty result the page is not activated, and its enabled state
    // stays as it was.
    if (!install(fetch_solicitations(request, service_.login)))
        return;
    if (list_.table().is_empty())
        return show_status(1, "No solicitation found.");
    set_enabled(true);
    activate();
}

void SolicitationsPage::activated()
{
    clear_status();
    // Each arrival allows an upload again, even when the last one succeeded and left the buttons
    // off.
    enable_buttons(true);
    list_.focus();
}

void SolicitationsPage::left()
{
    clear_status();
    set_enabled(false);
}

void SolicitationsPage::show_marked(const Completion& outcome)
{
    show_status(outcome);
    list_.focus();
}

void SolicitationsPage::upload()
{
    list_.focus();
    // Off before the transfer starts, so that no button can start a second one or change the marks
    // while progress is being shown.
    enable_buttons(false);
    const auto show_progress = [this](const QString& reference, const QString& status) {
        reference_.set_text(reference);
        show_status(0, status);
    };
    const Completion sent = caj_to_upload(list_.table(), show_progress, service_.password);
    show_status(sent ? 0 : 1, sent.text());
    // A request that has arrived is not to be sent twice; one that failed may be tried again.
    enable_buttons(!sent);
}

void SolicitationsPage::enable_buttons(bool enabled)
{
    select_all_.set_enabled(enabled);
    invert_.set_enabled(enabled);
    // A stored value that begins with "disabled" once trimmed keeps this button off whatever the
    // caller asks, while the two selection buttons still follow the argument.
    upload_.set_enabled(enabled && !trim(getkey("zestor_upload_type")).startsWith("disabled"));
}

} // namespace tw
