/*
 * Lays out the company's address, size and ownership answers for the older wizard, and puts a hint
 * on the status line at each showing.
 */
#include "wizards/screens/older/company_page.h"

#include "wizards/screens/common_controls.h"

namespace tw {

OlderCompanyPage::OlderCompanyPage(OlderGuide& guide) : OlderWizardPage("Company Demographics", guide)
{
    auto size = options("Business Size", {"500 or less", "Under 1000", "Other"},
        answer("bizsiz_qtb").as_option({"S", "M", "L"}));
    place(Stack{
        company_groups(quote_.answers),
        Line{
            Group{"Business Size", size.unlabelled().across()},
            Group{"",
                Stack{check_box("Disadvantaged", answer("disadv_qtb")),
                    check_box("Woman Owned", answer("womown_qtb"))}},
        },
    });
}

void OlderCompanyPage::entered()
{
    // A quote without a default line counts as the first one.
    show_status(company_page_hint(!quote_.has_default_line));
}

} // namespace tw
