/*
 * Offers the button that saves the quote, in place of the hidden Finish, and fits its caption and
 * state to the quote on each entry.
 */
#include "wizards/screens/quote/save_page.h"

#include "wizards/screens/common_controls.h"

namespace tw {

QuoteSavePage::QuoteSavePage(QuoteGuide& guide) : QuoteWizardPage("Save Quotation in the Database", guide)
{
    finish_.hidden();
    place(Stack{
        stretch, Line{stretch, save_.as_default(), stretch}, Line{stretch, as_default_, stretch}, stretch});
}

void QuoteSavePage::entered()
{
    const bool is_no_quote = quote_.bid_type() == BidType::no_quote;
    save_.set_caption(is_no_quote ? "No Quote" : quote_.new_qtb_flag ? "Add Quote" : "Update Quote");
    save_.set_enabled(quote_.quote_changed);
    as_default_.set_visible(quote_.quote_changed && !quote_.is_first_use());
    // The hint is given the caption, so this has to follow set_caption().
    show_status(save_page_hint(quote_.quote_changed, save_.caption()));
}

} // namespace tw
