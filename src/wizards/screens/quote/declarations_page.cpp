/*
 * Lays out the questions on product qualification, earlier contracts, trade agreement and IQS
 * options. The boxes to fill in are bound to the quote's answers by column name, so the page needs
 * no handlers of its own. The product list mark and the end product are computed from the quote
 * instead.
 */
#include "wizards/screens/quote/declarations_page.h"

#include "wizards/answer_codes.h"
#include "wizards/origin_and_duty.h"

namespace tw {

QuoteDeclarationsPage::QuoteDeclarationsPage(QuoteGuide& guide)
    : QuoteWizardPage("QPL, NAFTA, PACE and IQS", guide)
{
    // Offers the descriptions of a code table as the choices for one answer. The list is taken
    // once, when the page is built.
    const auto coded = [this](const QString& caption, const QString& column, const CodeTable& codes) {
        return combo(caption, answer(column)).choices(codes.descriptions());
    };
    // Reads idsind_form at each call and keeps no copy, so the mark follows the quote. Only "Q"
    // ticks it.
    const auto is_qpl_item = [this] { return quote_.idsind_form == "Q"; };
    place(Stack{
        Line{
            Group{"Qualification Requirements (FAR 52.209-1)",
                Form{
                    check_box("Qualified Products List Item", computed(is_qpl_item)).read_only(),
                    text_box("Manufacturer's CAGE ", answer("qmcage_qtb")).chars(8),
                    text_box("Source CAGE ", answer("qscage_qtb")).chars(8),
                    text_box("Test Number", answer("qpltno_qtb")).chars(22),
                    text_box("Service Identification", answer("qplsid_qtb")).chars(22),
                }},
            Stack{
                Group{"FAR 52.222-22/25 Previous Contracts and Compliance Reports",
                    Form{coded("Equal Opportunity", "sub_eo_qtb", translate_sub_eo),
                        coded("Affirmative Action", "sub_aa_qtb", translate_sub_aa)}},
                Group{"North American Free Trade Agreement (NAFTA)",
                    Form{
                        shown_box("End Product", [this] { return end_product_description(quote_); }).wide()}},
            },
        },
        Group{"Misellaneous IQS Options",
            Form{coded("Additive CLIN", "adclin_qtb", translate_adclin),
                coded("DLAD 52.233-9001 ", "altadr_qtb", translate_altadr),
                coded("FAR 52.222-18", "chlbor_qtb", translate_chlbor)}},
    });
}

} // namespace tw
