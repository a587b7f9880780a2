#pragma once

#include "contracts/screens/contracts_page.h"
#include "contracts/screens/lists.h"

namespace tw {

/// All contracts or all line items, and the download of new awards.
class ContractSummaryPage : public ContractsPage<Page> {
public:
    explicit ContractSummaryPage(Selection& selection);

    /// In the list of line items, makes the current row's item the screen's.
    void follow_line_item();

private:
    void activated() override;
    void contracts_page_init();
    void reopen();
    void download();

    Options mode_ = options("List", {"Contract List", "CLIN List"}).across().unlabelled();
    TwoGrids grids_;
};

} // namespace tw
