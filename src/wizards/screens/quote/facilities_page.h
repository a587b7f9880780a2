#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 6: where the parts are made and inspected.
class QuoteFacilitiesPage final : public QuoteWizardPage {
public:
    explicit QuoteFacilitiesPage(QuoteGuide& guide);
};

} // namespace tw
