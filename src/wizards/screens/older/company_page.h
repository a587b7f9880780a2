#pragma once

#include "wizards/screens/older/older_page.h"

namespace tw {

/// Page 5: the company that quotes.
class OlderCompanyPage final : public OlderWizardPage {
public:
    explicit OlderCompanyPage(OlderGuide& guide);

    void entered() override;
};

} // namespace tw
