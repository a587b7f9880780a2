/*
 * Declares the page that edits the current contract and can turn its contacts into defaults.
 */
#pragma once

#include "contracts/screens/contracts_page.h"
#include "contracts/screens/entries.h"

namespace tw {

/// The current contract's offices and contacts.
class ContractPage : public ContractsPage<EditPage> {
public:
    explicit ContractPage(Selection& selection);

private:
    void activated() override;
    void set_changed(bool changed) override;
    void fill() override;
    bool save() override;
    void make_default();

    Entries contract_{ContractTable::k01};
    // Needs no selection of its own: the handler works on the page's current contract.
    Button default_ = button("Default", [this] { make_default(); });
};

} // namespace tw
