/*
 * Asks for the company's legal form, tax numbers and quality system, with each box bound to an
 * answer of the quote.
 */
#include "wizards/screens/quote/organization_page.h"

#include "wizards/answer_codes.h"

namespace tw {

QuoteOrganizationPage::QuoteOrganizationPage(QuoteGuide& guide)
    : QuoteWizardPage("IQS Organization Information", guide)
{
    // The first quality system is empty, so the answer can be blank. Only the taxpayer box is a
    // member, because entered() needs it for the focus.
    place(Stack{Group{"",
        Form{
            combo("Organization Type", answer("orgtyp_qtb"))
                .choices(translate_orgtyp.descriptions())
                .chars(34),
            taxpayer_id_,
            text_box("Parent Co. Name", answer("popnam_qtb")).chars(36),
            text_box("Parent Co. TIN", answer("poptin_qtb")).chars(18),
            combo("Higher Level Quality System", answer("hlqs_qtb"))
                .choices(
                    {"", "ISO 9001:2000", "ISO 9001:2000 tailored", "Not Applicable", "Other Equivalent"})
                .chars(34),
        }}});
}

void QuoteOrganizationPage::entered()
{
    announce_as_new();
    taxpayer_id_.focus();
}

} // namespace tw
