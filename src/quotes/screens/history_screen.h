#pragma once

#include "forms/form.h"

namespace tw {

/// The quotation history, `qt_view`: every quote of every quote file as it stood when the screen opened.
class QuoteHistoryScreen : public ManagedScreen {
public:
    QuoteHistoryScreen();

private:
    void opened() override;
    void closing() override { list_.table().close(); }

    Grid list_;
    Page page_;
};

} // namespace tw
