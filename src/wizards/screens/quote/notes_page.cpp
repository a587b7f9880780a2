/*
 * Takes the free texts of the quote and, on entry, chooses which of them can be filled in and
 * which gets the focus.
 */
#include "wizards/screens/quote/notes_page.h"

#include "quotes/code_tables.h"

namespace tw {

QuoteNotesPage::QuoteNotesPage(QuoteGuide& guide) : QuoteWizardPage("Unstructured Quote Information", guide)
{
    // Not every table has this column, so the box is hidden where there is nowhere to keep the
    // notes.
    internal_notes_.set_visible(quote_.work.qb2_tab.has_column("intnte_qtb"));
    place(Stack{
        story_,
        Line{remarks_.wide(), internal_notes_.wide()},
        Line{text_box("Quote To Fax No", answer("buyfax_qtb")).chars(14),
            text_box("Quotation To Attn", answer("buynam_qtb")).chars(32)},
    });
}

void QuoteNotesPage::entered()
{
    const bool is_other_product = quote_.text("procod_bcy") != exact_product;
    remarks_.set_enabled(is_other_product && is_bought_by_part_number(quote_.idsind_form));

    const bool story_is_dropped = quote_.bid_type() == BidType::without_exception
        && (quote_.dla_sol_type_letter == "T" || quote_.dla_sol_type_letter == "U");
    if (story_is_dropped) {
        show_status(1,
            "Warning the 'Buyer's story' won't be uploaded on T or U solicitations quoted as Bid Without Exception.");
    }

    // Required remarks come first. Otherwise the story gets the focus, unless it is dropped and
    // the internal notes are visible: a "T" solicitation bid without exception then starts in
    // those notes.
    if (is_other_product && quote_.approved_mpn_required_flag)
        remarks_.focus();
    else
        (story_is_dropped && internal_notes_.is_visible() ? internal_notes_ : story_).focus();
}

} // namespace tw
