/*
 * Joins the four library pages into one modal screen and opens it for the program and for scripts.
 * The pages share one account, and both search pages are given the same solicitations page.
 */
#include "library/screens/library_screen.h"

#include "core/script_types.h"
#include "library/screens/organization_page.h"
#include "library/screens/part_page.h"
#include "platform/script/operations.h"

namespace tw {
namespace {

class LibraryScreen : public ManagedScreen {
public:
    explicit LibraryScreen(QueryParms service)
        : ManagedScreen("web_library", {"Tarnwick Library", {1180, 540}}), service_(std::move(service))
    {
        place(page_frame({&parts_, &history_, &organizations_, &solicitations_}));
    }

private:
    /// Moving or resizing a column is not recorded here.
    void grid_columns_changed(Grid&) override {}

    // The order of these members matters: the account must exist before the pages that refer to
    // it, and the solicitations and history pages before the search pages that receive them.
    QueryParms service_;
    SolicitationsPage solicitations_{service_};
    ProcurementHistoryPage history_{service_};
    PartQueryPage parts_{service_, history_, solicitations_};
    OrganizationQueryPage organizations_{service_, solicitations_};
};

} // namespace

void web_library(const QueryParms& service)
{
    LibraryScreen(service).run_modal();
}

void add_library_screen_operations(Operations& operations)
{
    operations.add("web_library",
        [](std::optional<Value> login, std::optional<QString> password, std::optional<QString> address) {
            // Without a text login, a password or address that was passed is ignored and the
            // default account applies.
            if (login && login->kind() == Value::Kind::text)
                web_library({address.value_or(""), login->text(), password.value_or("")});
            else
                web_library();
        });
}

} // namespace tw
