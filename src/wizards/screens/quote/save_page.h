#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 7: the only way to keep the quote.
class QuoteSavePage final : public QuoteWizardPage {
public:
    explicit QuoteSavePage(QuoteGuide& guide);

    void entered() override;

private:
    Button save_ = button("Update Quote", [this] { guide_.save(); }).chars(16);
    CheckBox as_default_ =
        check_box("Use this quote for future default values", variable(quote_.use_as_default)).quiet();
};

} // namespace tw
