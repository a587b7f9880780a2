/*
 * Declares the page for terms and product. The boxes that the code must reach after the layout is
 * built are members, and the others exist only in terms() and product().
 */
#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 2: the terms of the quote, and the product that is offered.
class QuoteDetailsPage final : public QuoteWizardPage {
public:
    explicit QuoteDetailsPage(QuoteGuide& guide);

    void entered() override;

private:
    Item terms();
    Item product();
    Binding reason();
    Binding product_offered();
    void list_sources();
    void part_number_left();
    void cage_changed();

    Combo part_number_ = combo("Part Number", answer("pn_qtb")).typable();
    Combo cage_ = combo("Manufacturer's CAGE", answer("mcage_qtb")).typable();
    Combo product_offered_ = combo("Part Number Offered", product_offered()).quiet();
    // reason() runs while reason_ is still being built, and its lambda reads reason_, so the
    // binding may be read only once the box exists.
    Combo reason_ = combo("Alternate bid reason", reason());
    TextBox prior_bid_ = text_box("AB prior sol/cntr/agency", answer("abpfun_qtb")).wide();
    TextBox clin_ = text_box("CLIN", answer("clin_qtb")).chars(8);
};

} // namespace tw
