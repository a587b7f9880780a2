#pragma once

#include "contracts/screens/contracts_page.h"
#include "contracts/screens/entries.h"

namespace tw {

/// A page over the current shipment's invoice and invoice line. While the stored invoice breaks a rule, the
/// page is changed from the start, and Undo does not release it.
class ShipmentEditPage : public ContractsPage<EditPage> {
protected:
    using ContractsPage::ContractsPage;

    /// For the activation. False when there is no shipment, which that text tells, or it breaks a rule.
    bool begin(const QString& no_shipment_text);
    /// The box where the user's work begins.
    virtual Control first_box() const = 0;

    void set_changed(bool changed) override;
    void fill() override;

    Entries invoice_{ContractTable::k04};
    Entries line_{ContractTable::k05};

private:
    void undo() override;
    bool stored_invoice_passes();
};

} // namespace tw
