#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 5: the company that quotes.
class QuoteCompanyPage final : public QuoteWizardPage {
public:
    explicit QuoteCompanyPage(QuoteGuide& guide);

    void entered() override;
};

} // namespace tw
