/*
 * Builds the page that saves the quote and, on each entry, fits its button and check box to
 * whether the quote has changed.
 */
#include "wizards/screens/older/save_page.h"

#include "wizards/screens/common_controls.h"

namespace tw {

OlderSavePage::OlderSavePage(OlderGuide& guide) : OlderWizardPage("Save Quotation in the Database", guide)
{
    place(Stack{
        stretch, Line{stretch, save_.as_default(), stretch}, Line{stretch, as_default_, stretch}, stretch});
}

void OlderSavePage::entered()
{
    save_.set_caption(quote_.is_no_quote() ? "No Quote" : quote_.new_qtb_flag ? "Add Quote" : "Update Quote");
    save_.set_visible(quote_.quote_changed);
    as_default_.set_visible(quote_.quote_changed && quote_.has_default_line);
    // The hint is given the button's caption, so the caption has to be set first.
    show_status(save_page_hint(quote_.quote_changed, save_.caption()));
    focus_first();
}

} // namespace tw
