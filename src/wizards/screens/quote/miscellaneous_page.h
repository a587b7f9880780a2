/*
 * Declares the page for condition, packaging and origin. Both entering and editing lead to
 * refresh_page(), so the boxes follow the quote from the start.
 */
#pragma once

#include "wizards/screens/quote/quote_page.h"

namespace tw {

/// Page 4: the condition, packaging and origin of the parts.
class QuoteMiscellaneousPage final : public QuoteWizardPage {
public:
    explicit QuoteMiscellaneousPage(QuoteGuide& guide);

    void entered() override { refresh_page(); }
    void edited() override;

private:
    Item parts();
    Item origin();
    void refresh_page();
    void country_left();

    EditBox packaging_note_ = edit_box("Packaging note", answer("pkgnte_bcy")).unlabelled();
    Combo country_ = combo("Country of Origin", answer("cuntor_qtb")).typable();
    // Has no binding: refresh_page() sets its text, and load() alone would not bring it up to
    // date.
    TextBox end_product_ = text_box("Buy American End Product").read_only().wide();
    // The duty answers are bound to quote_.duty and not to answer columns, and settle_duty() may
    // change them.
    CheckBox entry_requested_ = check_box("Duty Free Entry Requested", variable(quote_.duty.entry_requested));
    CheckBox supplies_in_us_ = check_box("Foreign Supplies in US", variable(quote_.duty.supplies_in_us));
    CheckBox duty_paid_ = check_box("Duty Has Been Paid", variable(quote_.duty.is_paid));
    NumberBox duty_amount_ = number_box(
        "Duty Amount in Offer", "###,###,##9.99", variable(quote_.duty.amount).named("duty amount"));
};

} // namespace tw
