#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 10: one fill-in block of a clause, that on which the clause table stands.
class QuoteClausesPage final : public QuoteWizardPage {
public:
    explicit QuoteClausesPage(QuoteGuide& guide);

    void entered() override;

private:
    Table& blocks_ = quote_.work.cbb_tab;
    EditBox fill_in_ = edit_box("Fill-In", field(blocks_, "fildin_cbb")).lines(3);
    EditBox clause_ = edit_box("Clause").read_only();
};

} // namespace tw
