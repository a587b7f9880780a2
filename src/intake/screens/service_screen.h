#pragma once

#include "intake/screens/notice_grid.h"
#include "intake/screens/service_notices_page.h"
#include "intake/screens/service_summary_page.h"
#include "intake/screens/service_text_page.h"

namespace tw {

/// The reduced main screen, `service_sol`, which the start parameters may choose. It downloads nothing,
/// shows a notice on two pages of its own, and is neither scaled nor remembered.
class ServiceScreen : public Screen {
public:
    explicit ServiceScreen(QString start_up_text)
        : Screen({"Tarnwick Solicitations", {900, 580}, "Status"}), start_up_text_(std::move(start_up_text))
    {
        place(page_frame({&notices_, &summary_, &text_}));
    }

private:
    void opened() override { show_start_up_text(*this, start_up_text_); }
    void closing() override { items_.sol_tab_form.close(); }

    QString start_up_text_;
    ServiceItems items_;
    ServiceNoticesPage notices_{items_};
    ServiceSummaryPage summary_{items_};
    ServiceTextPage text_{items_};
};

} // namespace tw
