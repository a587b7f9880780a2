/*
 * Edits the offices and contacts of the current contract, and can make its contacts the defaults.
 * Activation goes through the base page and then requires a contract to be there; fill() and
 * save() move data between the selection's view and the entries.
 */
#include "contracts/screens/contract_page.h"

#include "contracts/contract_defaults.h"
#include "contracts/contract_edits.h"

namespace tw {

ContractPage::ContractPage(Selection& selection) : ContractsPage("Contract", selection)
{
    const Form order{
        contract_.text("TCN", "tcn"),
        contract_.text("Priority", "cntpri"),
        contract_.text("Order No", "ordrno"),
    };
    const Form offices{
        contract_.code("Paying Office", "pr_cod"),
        contract_.code("CAO Office", "c4_cod"),
        contract_.code("Payee", "pe_cod"),
    };
    place(Stack{
        contract_heading(selection_.k01_view_form),
        Line{Group{"Order", order}, Group{"Offices", offices}, contract_.contacts()},
        stretch,
        save_and_undo({default_}),
    });
}

void ContractPage::activated()
{
    EditPage::activated();
    require_rows(selection_.k01_view_form, "The contracts database is empty.");
}

void ContractPage::set_changed(bool changed)
{
    EditPage::set_changed(changed);
    // The defaults are taken from the view, not from the entries, so unsaved changes must be saved
    // or undone first.
    default_.set_enabled(!changed);
}

void ContractPage::fill()
{
    contract_.take(selection_.k01_view_form);
    load();
}

bool ContractPage::save()
{
    store();
    return passes(save_contract(selection_.k01_view_form, contract_.entered()));
}

void ContractPage::make_default()
{
    const Table& list = selection_.k01_view_form;
    const QString manager = trim(list.text("cr_nam_k01"));
    // The defaults must be kept before fill_in_defaults() runs, which gets only the list and no
    // contact data.
    keep_as_defaults(list, ContractTable::k01, contact_stems() << "c4_cod");
    // Stands while the contracts are filled in, and is then replaced by the outcome.
    show_status(0, fmt("Updating contracts to %1 as the contract manager.", manager));
    const Completion filled = fill_in_defaults(list);
    show_status(filled ? succeed("%1 is now the default contract manager.", manager) : filled);
}

} // namespace tw
