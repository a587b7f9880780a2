#pragma once

#include "wizards/screens/older/older_page.h"
#include "wizards/screens/price_row_boxes.h"

namespace tw {

/// Page 1: the quote type, and up to three quantities with their prices and deliveries.
class OlderPricePage final : public OlderWizardPage {
public:
    explicit OlderPricePage(OlderGuide& guide);

    void entered() override;
    void edited() override;

private:
    Item solicitation();
    /// The buyer, or in that place the quantities that the bid board has given.
    Item buyer_or_quantities();
    Item quote_type();

    PriceRowBoxes rows_{quote_.prices};
};

} // namespace tw
