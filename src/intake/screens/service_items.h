#pragma once

#include "forms/form.h"

namespace tw {

/// The items that the service screen's pages share: those of the notice that was current at the last load.
class ServiceItems {
public:
    /// Not open until a load succeeds.
    Table sol_tab_form;

    /// Opens the current notice's items unless they are the ones held. After a failure, which goes to the
    /// page's status line, the earlier ones stay.
    bool set_sol_to_ref(Panel& page);
    /// Holds these items in place of the earlier ones, which it closes. The summary page shows whichever
    /// are held when it is activated.
    void begin_sol_tab(const Table& items, const QString& reference);
    /// The pages' title: "Tarnwick <reference> solicitation <subject>".
    QString title(const QString& subject) const;

private:
    QString reference_;
};

} // namespace tw
