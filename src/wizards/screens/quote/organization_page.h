#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 8: the company's legal form, tax numbers and quality system.
class QuoteOrganizationPage final : public QuoteWizardPage {
public:
    explicit QuoteOrganizationPage(QuoteGuide& guide);

    void entered() override;

private:
    TextBox taxpayer_id_ = text_box("Taxpayer Id No (TIN)", answer("staxid_qtb")).chars(18);
};

} // namespace tw
