#pragma once

#include "intake/screens/service_items.h"

namespace tw {

/// The service screen's list of a notice's items, in which they are selected.
class ServiceSummaryPage : public Page {
public:
    explicit ServiceSummaryPage(ServiceItems& items);

private:
    void activated() override;
    Handler order_by(const QString& tag);
    void refuse_to_sort() { show_status(1, "Not sortable on this column."); }

    ServiceItems& items_;
    Grid list_;
};

} // namespace tw
