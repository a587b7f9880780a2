#include "intake/screens/service_items.h"

#include "core/pub.h"
#include "intake/notice_store.h"

namespace tw {

bool ServiceItems::set_sol_to_ref(Panel& page)
{
    page.clear_status();
    if (pub.pub_ref_tab.place() < 0) {
        page.show_status(0, "Please click on a Tarnwick notice.");
        return false;
    }
    const QString wanted = pub.pub_ref_tab.text("ref_no");
    if (sol_tab_form && reference_ == wanted)
        return true;

    const Result<Table> opened = open_notice_items(pub.pub_ref_tab);
    if (!opened)
        return page.show_status(opened.completion());
    begin_sol_tab(*opened, wanted);
    return true;
}

void ServiceItems::begin_sol_tab(const Table& items, const QString& reference)
{
    sol_tab_form.close();
    sol_tab_form = items;
    reference_ = reference;
}

QString ServiceItems::title(const QString& subject) const
{
    // The reference of what is shown, which after a failed load is not the current notice's.
    return fmt(
        "Tarnwick %1 solicitation %2", sol_tab_form ? reference_ : pub.pub_ref_tab.text("ref_no"), subject);
}

} // namespace tw
