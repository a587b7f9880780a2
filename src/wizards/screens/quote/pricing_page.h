#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// What the two pages that a quote can begin on have in common.
class PricingPage : public QuoteWizardPage {
protected:
    using QuoteWizardPage::QuoteWizardPage;

    Options quote_type_options();
    TextBox status_box();
    TextBox estimate_box();
    /// Its setting counts from the next quote on.
    CheckBox internet_box();

private:
    void quote_type_chosen(int number);

    bool is_internet_available_ = quote_.text("w3isok_qb2") == "yes";
};

} // namespace tw
