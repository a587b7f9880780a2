/*
 * Leads the user to the stored quote files: quote_a reports an empty store, opens a single file
 * directly and lists several. The list works on the shared pub.pub_qta_tab itself, so its order
 * and current row are changed there, and view and purge act on that row.
 */
#include "quotes/screens/quote_files_screen.h"

#include "core/pub.h"
#include "forms/form.h"
#include "intake/notice_actions.h"
#include "intake/screens/purge_dialog.h"
#include "platform/base/dialogs.h"
#include "quotes/quote_store.h"
#include "quotes/screens/quote_file_screen.h"

namespace tw {
namespace {

class QuoteFilesScreen : public Screen {
public:
    QuoteFilesScreen() : Screen({"Tarnwick Quote Files", {780, 440}, "info"})
    {
        place(Stack{list_, Line{stretch, view_, purge_}});
    }

private:
    void opened() override
    {
        show_newest_first();
        show_status(0, "Double-click the Quote reference or push the 'View Quote' button.");
    }

    // Also run after a purge: when the last file is gone, go_top fails and both buttons are
    // disabled.
    void show_newest_first()
    {
        files_.set_order("idnqta_qta", Direction::descending);
        const bool has_any = files_.go_top();
        list_.show(files_);
        list_.focus();
        view_.set_enabled(has_any);
        purge_.set_enabled(has_any);
    }

    void view()
    {
        if (files_.place() < 0)
            return;
        // The row is held so that the list can return to it, wherever the shared table stands
        // after the file's screen closes.
        const Row file = files_.row();
        quote_b(file);
        files_.go_to(file);
    }

    void purge()
    {
        if (files_.place() < 0)
            return show_status(0, "No quote file selected");
        // Read before the purge, because both outcome messages need the reference when the row may
        // be gone.
        const QString reference = trim(files_.text("qotref_qta"));
        if (should_confirm_purge() && !puref_ok(reference))
            return show_status(0, "Request cancelled.");
        const Completion purged = unless_disk_full([&] {
            purge_quote_file(files_.integer("idnqta_qta"));
            return succeed("%1 has been purged.", reference);
        });
        // The list is rebuilt whether or not the purge succeeded, and the outcome is shown last.
        show_newest_first();
        show_status(on_full_disk(purged, fmt("%1 was not purged", reference)));
    }

    Table& files_ = pub.pub_qta_tab;
    Grid list_ = grid("Quote files",
        {
            GridColumn("Quote ref no", "qotref_qta", 100).on_double_click([this] { view(); }),
            GridColumn("File date", "adtime_qta", 140),
            GridColumn("Items", "qtbcnt_qta", 45),
            GridColumn("File status", "stades_qta", 190),
            GridColumn("Effective", "sttime_qta", 140),
        });
    Button view_ = button("View Quote", [this] { view(); });
    Button purge_ = button("Purge Quote", [this] { purge(); });
};

} // namespace

// Dereferencing the first row relies on the count of 1 just tested.
void quote_a()
{
    const Table& files = pub.pub_qta_tab;
    if (files.is_empty())
        tell("Tarnwks Quotation System",
            "Quote database is empty. Use the 'Solicitation Quote' page to quote an item.");
    else if (files.count() == 1)
        quote_b(*files.rows().first());
    else
        QuoteFilesScreen().run_modal();
}

} // namespace tw
