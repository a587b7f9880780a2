#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 9: the qualified products list, and the company's representations.
class QuoteDeclarationsPage final : public QuoteWizardPage {
public:
    explicit QuoteDeclarationsPage(QuoteGuide& guide);

    void entered() override { announce_as_new(); }
};

} // namespace tw
