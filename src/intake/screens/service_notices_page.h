#pragma once

#include "intake/screens/service_items.h"

namespace tw {

/// The service screen's list of notices.
class ServiceNoticesPage : public Page {
public:
    explicit ServiceNoticesPage(ServiceItems& items);

private:
    void activated() override;

    void view();
    void purge();
    void import();
    /// For the rest of the screen's life.
    void stop_viewing();

    ServiceItems& items_;
    Grid notices_;
    Button view_ = button("View Notice", [this] { view(); });
    Button purge_ = button("Purge Notice", [this] { purge(); });
};

} // namespace tw
