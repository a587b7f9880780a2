/*
 * Fills the page with the shared facility groups, which work on the quote's answers.
 */
#include "wizards/screens/quote/facilities_page.h"

#include "wizards/screens/common_controls.h"

namespace tw {

QuoteFacilitiesPage::QuoteFacilitiesPage(QuoteGuide& guide) : QuoteWizardPage("Production Facilities", guide)
{
    place(facility_groups(quote_.answers));
}

} // namespace tw
