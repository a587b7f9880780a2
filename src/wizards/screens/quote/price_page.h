#pragma once

#include "wizards/screens/price_row_boxes.h"
#include "wizards/screens/quote/pricing_page.h"

namespace tw {

/// Page 1: the quote type, and up to three quantities with their prices and deliveries.
class QuotePricePage final : public PricingPage {
public:
    explicit QuotePricePage(QuoteGuide& guide);

    void entered() override;
    void refused() override;

private:
    Item solicitation();
    Item bid_board();
    Item quotation();
    void pricing_edited();
    void waiver_changed();
    void resize_reminders();

    PriceRowBoxes rows_{quote_.prices, [this] { pricing_edited(); }};
    EditBox reminders_ = edit_box("Reminders", answer("msgtxt_qb2")).read_only();
    bool is_opening_ = true;
};

} // namespace tw
