#pragma once

#include "wizards/screens/quote/pricing_page.h"

namespace tw {

/// Page 11: the four quantity ranges of one production line of an IDPO. It takes page 1's place.
class QuoteIdpoPage final : public PricingPage {
public:
    explicit QuoteIdpoPage(QuoteGuide& guide);

    void entered() override { prices_.front().focus(); }

private:
    Item solicitation();
    Item ranges();
    Item range_row(size_t at);
    /// Gives the later ranges what was typed into this one.
    void copy_down(std::vector<NumberBox>& boxes, size_t from);

    std::vector<NumberBox> prices_, extensions_, deliveries_;
};

} // namespace tw
