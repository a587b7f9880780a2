/*
 * Builds the shared part of a page that looks up a typed key. The Query button runs the derived
 * class's query(); show_found() then installs a result and decides whether the solicitations
 * button, whose request is made from the list's row, may be used.
 */
#include "library/screens/search_page.h"

namespace tw {

LibrarySearchPage::LibrarySearchPage(
    const Design& design, const QueryParms& service, SolicitationsPage& solicitations)
    : LibraryPage(design.caption, service, design.list, design.count_text),
      key_kind_(options("Query by", design.key_kinds).across().on_change([this] { await_key(); })),
      list_solicitations_(button("Solicitations",
          [this, &solicitations] { solicitations.process_j08_query(solicitations_request(list_.table())); }))
{
    sort_without_reversing();
    place(Stack{
        Line{key_kind_, key_, button("Query", [this] { query(); }).as_default(), stretch,
            list_solicitations_.disabled()},
        list_,
    });
}

bool LibrarySearchPage::show_found(const Result<Table>& found, const LibrarySearch& search)
{
    if (!install(found))
        return false;
    // The button starts disabled and follows the latest installed result; a failed install returns
    // above and leaves it as it was.
    list_solicitations_.set_enabled(!found->is_empty());
    if (found->is_empty())
        show_status(1, search.no_match_text);
    return true;
}

void LibrarySearchPage::await_key()
{
    clear_status();
    key_.focus();
}

} // namespace tw
