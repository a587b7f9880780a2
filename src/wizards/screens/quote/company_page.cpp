#include "wizards/screens/quote/company_page.h"

#include "quotes/code_tables.h"

namespace tw {

QuoteCompanyPage::QuoteCompanyPage(QuoteGuide& guide) : QuoteWizardPage("Company Demographics", guide)
{
    place(Stack{
        Line{
            Group{"",
                Form{
                    text_box("CAGE Code", answer("scage_qtb")).chars(8),
                    text_box("Company Name", answer("sname_qtb")).wide(),
                    text_box("Address line 1", answer("saddr1_qtb")).wide(),
                    text_box("Address line 2", answer("saddr2_qtb")).wide(),
                    text_box("City and State", answer("scitys_qtb")).wide(),
                    text_box("Zip Code", answer("szip_qtb")).chars(12),
                }},
            Group{"",
                Form{
                    text_box("Phone no", answer("sphone_qtb")).chars(14),
                    text_box("Fax no", answer("sfax_qtb")).chars(14),
                    text_box("eMail", answer("semail_qtb")).wide(),
                    text_box("Attn", answer("sattn_qtb")).wide(),
                    text_box("Title", answer("stitle_qtb")).wide(),
                }},
        },
        Group{"",
            Form{
                combo("Business Type", answer("bizsiz_qtb")).choices(business_type_descriptions()),
                combo("HUBZone Small Biz", answer("hubzsb_qtb")).choices({"N", "Y"}).chars(4),
            }},
    });
}

void QuoteCompanyPage::entered()
{
    if (quote_.is_first_use()) {
        show_status(1,
            "General information entered now will not have to be re-entered for future quotes unless it changes.");
    } else {
        show_status(0,
            "Check the 'Save as default' box on the final page to keep changes to this page as the default.");
    }
}

} // namespace tw
