#pragma once

#include "contracts/screens/contracts_page.h"

namespace tw {

/// The invoice lines of the current line item. The row chosen here is the invoice of the next two pages.
class ShipmentsPage : public ContractsPage<Page> {
public:
    explicit ShipmentsPage(Selection& selection);

private:
    void activated() override;

    Grid grid_;
};

} // namespace tw
