#pragma once

#include "contracts/screens/contracts_page.h"

namespace tw {

/// The current contract's line items.
class ClinListPage : public ContractsPage<Page> {
public:
    explicit ClinListPage(Selection& selection);

private:
    void activated() override;

    Grid grid_;
};

} // namespace tw
