/*
 * Declares the page for the free texts, each bound to its own answer.
 */
#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 3: the free texts of the quote.
class QuoteNotesPage final : public QuoteWizardPage {
public:
    explicit QuoteNotesPage(QuoteGuide& guide);

    void entered() override;

private:
    EditBox story_ = edit_box("Tell the buyer a story", answer("gennte_bcy"));
    EditBox remarks_ = edit_box("Part Number Offered Remarks ", answer("pnotes_bcy"));
    // Shown only if the quote table has the column intnte_qtb.
    EditBox internal_notes_ = edit_box("Internal Use Notes", answer("intnte_qtb"));
};

} // namespace tw
