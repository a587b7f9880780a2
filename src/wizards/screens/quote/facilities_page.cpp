#include "wizards/screens/quote/facilities_page.h"

namespace tw {

QuoteFacilitiesPage::QuoteFacilitiesPage(QuoteGuide& guide) : QuoteWizardPage("Production Facilities", guide)
{
    place(Stack{facility(1, "Place of Manufacture"), facility(2, "Supplies Inspection"),
        facility(3, "Packaging Inspection")});
}

Item QuoteFacilitiesPage::facility(int number, const QString& title)
{
    const auto box = [&](const QString& caption, const QString& column) {
        return text_box(caption, answer(fmt(column, number))).known_as(title + ' ' + caption);
    };
    return Group{title,
        Line{box("CAGE Code", "s%1cage_qtb").chars(8), box("Address", "s%1name_qtb").wide(),
            box("City and State", "s%1city_qtb").wide()}};
}

} // namespace tw
