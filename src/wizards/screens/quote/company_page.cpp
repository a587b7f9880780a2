/*
 * Puts the shared company groups above the boxes for business type and HUBZone, with the quote's
 * answers behind them, and on entry shows a hint that depends on whether this is the first use.
 */
#include "wizards/screens/quote/company_page.h"

#include "quotes/code_tables.h"
#include "wizards/screens/common_controls.h"

namespace tw {

QuoteCompanyPage::QuoteCompanyPage(QuoteGuide& guide) : QuoteWizardPage("Company Demographics", guide)
{
    place(Stack{
        company_groups(quote_.answers),
        Group{"",
            Form{
                combo("Business Type", answer("bizsiz_qtb")).choices(business_type_descriptions()),
                combo("HUBZone Small Biz", answer("hubzsb_qtb")).choices({"N", "Y"}).chars(4),
            }},
    });
}

void QuoteCompanyPage::entered()
{
    show_status(company_page_hint(quote_.is_first_use()));
}

} // namespace tw
