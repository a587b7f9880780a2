#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 12: a price for each contract line, and the price breaks. It takes page 1's place.
class QuoteSpecialPricingPage final : public QuoteWizardPage {
public:
    explicit QuoteSpecialPricingPage(QuoteGuide& guide);

    void entered() override;
    void refused() override;

private:
    std::vector<GridColumn> line_columns() const;
    void refresh_special_pricing_page();
    void set_page12_grid1_to_row();
    void line_cell_entered(const GridMove& move);
    void break_cell_entered(const GridMove& move);
    void waiver_changed();
    void consolidate(bool consolidated);

    SpecialPricing& pricing_ = quote_.special;
    Grid lines_ = grid("CLINs", line_columns());
    Grid breaks_;
};

} // namespace tw
