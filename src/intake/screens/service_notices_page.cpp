#include "intake/screens/service_notices_page.h"

#include "core/pub.h"
#include "intake/notice_actions.h"
#include "intake/screens/notice_grid.h"
#include "intake/screens/purge_dialog.h"

namespace tw {

ServiceNoticesPage::ServiceNoticesPage(ServiceItems& items)
    : Page("Solicitation Notices"), items_(items), notices_(notice_grid(*this))
{
    place(Stack{notices_, Line{view_, purge_, button("Import Notice", [this] { import(); })}});
}

void ServiceNoticesPage::activated()
{
    // At the first activation the start-up text stays.
    if (notices_.table())
        clear_status();
    else
        begin_ref_tab(notices_);
    screen().set_title("Tarnwick Solicitations");
    notices_.focus();
    if (pub.pub_ref_tab.is_empty()) {
        stop_viewing();
        purge_.set_enabled(false);
    }
}

void ServiceNoticesPage::view()
{
    if (items_.set_sol_to_ref(*this))
        frame().show_page(number() + 1);
}

void ServiceNoticesPage::purge()
{
    clear_status();
    items_.sol_tab_form.close();
    const QString reference = pub.pub_ref_tab.text("ref_no");
    if (const Completion purged = purge_current_notice(puref_ok); !purged) {
        show_status(1, purged.text());
    } else {
        stop_viewing();
        // A purged row stays hidden when the table cannot be compacted.
        tolerate([] { pub.pub_ref_tab.pack(); });
        begin_ref_tab(notices_);
        show_status(0, reference + " has been purged. Please exit & re-run Tarnwick to view other notices.");
    }
    notices_.focus();
}

void ServiceNoticesPage::import()
{
    // The package may replace the very table that is shown.
    items_.sol_tab_form.close();
    show_status(0, "Searching for contracts import file " + package_name);
    const Completion imported = import_notice();
    show_status(imported ? 0 : 1, imported.text());
    notices_.focus();
}

void ServiceNoticesPage::stop_viewing()
{
    view_.set_enabled(false);
    for (int later = number() + 1; later <= frame().page_count(); ++later)
        frame().page(later).set_enabled(false);
}

} // namespace tw
