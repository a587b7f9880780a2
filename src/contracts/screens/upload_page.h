#pragma once

#include "contracts/screens/contracts_page.h"
#include "contracts/screens/lists.h"

namespace tw {

/// The EDI batches, to close, send or print.
class UploadPage : public ContractsPage<Page> {
public:
    explicit UploadPage(Selection& selection);

private:
    void activated() override;
    /// Reopens the list in the chosen mode, on the same batch.
    void refresh_k03_view_form();
    void process();
    void show_invoice(int idnk04);
    void print();

    /// Batches, or invoices with their batches.
    Table k03_view_form;
    Options mode_ = options("List", {"Batches Only", "Invoices Also"}).across().unlabelled();
    TwoGrids grids_;
    Options action_;
    Combo report_ = combo("Report Type").choices({"Invoice Summary", "Invoice Detail"});
    CheckBox preview_ = check_box("Print Preview");
    CheckBox printer_set_up_ = check_box("Printer Set-up");
};

} // namespace tw
