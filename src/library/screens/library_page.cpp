/*
 * Holds what the library's pages share: a grid that stays hidden until a list is installed, and
 * the status texts that go with it.
 */
#include "library/screens/library_page.h"

#include "core/key_store.h"
#include "forms/grid_sort.h"

namespace tw {

// The service is kept by reference, so the caller's object must outlive the page.
LibraryPage::LibraryPage(QString caption, const QueryParms& service, Grid list, QString count_text)
    : Page(std::move(caption)), service_(service), list_(list.hidden()), count_text_(std::move(count_text))
{
}

bool LibraryPage::install(const Result<Table>& fetched)
{
    if (!fetched) {
        // The server refuses an empty password, and would not say why it is empty.
        const QString unreadable =
            service_.password.isEmpty() ? unreadable_password("lgpass_x01") : QString();
        show_status(1, unreadable.isEmpty() ? fetched.text() : unreadable);
        return false;
    }
    list_.show(*fetched);
    list_.set_visible(true);
    return show_status(succeed("%1 %2", fetched->count(), count_text_));
}

void LibraryPage::sort_without_reversing()
{
    // The status is cleared first, so that an earlier message does not stay above a newly sorted
    // list.
    list_.on_header_double_click([this](const GridColumn& column) {
        clear_status();
        sort_from_top(list_, column.tag);
    });
}

} // namespace tw
