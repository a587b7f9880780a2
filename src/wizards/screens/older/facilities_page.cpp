/*
 * Shows the three facility groups for manufacture and inspection, bound to the quote's answers.
 */
#include "wizards/screens/older/facilities_page.h"

#include "wizards/screens/common_controls.h"

namespace tw {

OlderFacilitiesPage::OlderFacilitiesPage(OlderGuide& guide) : OlderWizardPage("Production Facilities", guide)
{
    place(facility_groups(quote_.answers));
}

} // namespace tw
