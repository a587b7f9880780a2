#pragma once

#include "contracts/screens/contracts_page.h"
#include "contracts/screens/entries.h"

namespace tw {

/// The current line item, and "Add to EDI batch", which ships a quantity of it.
class ClinDetailPage : public ContractsPage<EditPage> {
public:
    explicit ClinDetailPage(Selection& selection);

private:
    Item shipment_controls();
    void activated() override;
    void set_changed(bool changed) override;
    void fill() override;
    bool save() override;
    void add_to_batch();

    Entries line_{ContractTable::k02};
    NumberBox quantity_ = number_box("Quantity", "###,###").quiet();
    CheckBox close_invoice_ = check_box("One CLIN per invoice").quiet();
    CheckBox wants_810_ = check_box("EDI invoice (810)").quiet();
    Button add_ = button("Add to EDI batch", [this] { add_to_batch(); });
};

} // namespace tw
