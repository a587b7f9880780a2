#pragma once

#include "library/requests.h"
#include "library/screens/solicitations_page.h"

namespace tw {

/// A library page that looks up a typed key, and leads on to the solicitations of the chosen row.
class LibrarySearchPage : public LibraryPage {
protected:
    struct Design {
        QString caption;
        QStringList key_kinds;
        Grid list;
        QString count_text;
    };

    LibrarySearchPage(const Design& design, const QueryParms& service, SolicitationsPage& solicitations);

    virtual void query() = 0;
    virtual QString solicitations_request(const Fields& row) const = 0;

    /// Installs what the search found. True also when that is nothing.
    bool show_found(const Result<Table>& found, const LibrarySearch& search);

    Options key_kind_;
    TextBox key_ = text_box("Key").unlabelled().chars(40);

private:
    void activated() override { await_key(); }
    void await_key();

    Button list_solicitations_;
};

} // namespace tw
