/*
 * Ties a wizard page to its guide and to the guide's quote, and supplies the status notices and
 * read-only boxes that such pages use.
 */
#include "wizards/screens/quote/quote_page.h"

#include "forms/control_services.h"

namespace tw {

QuoteWizardPage::QuoteWizardPage(const QString& title, QuoteGuide& guide)
    : WizardPage(title, guide), guide_(guide), quote_(guide.quote())
{
}

void QuoteWizardPage::show_notice(const QString& notice)
{
    // As a status code, a colour has its red in the lowest byte.
    constexpr int sky_blue = 0xFFFF00;
    display_comp_form(&screen(), notice.isEmpty() ? 0 : sky_blue, notice);
}

void QuoteWizardPage::announce_as_new()
{
    if (quote_.qtb_status == virgin_status)
        show_status(1, "This new page implements IQS/PACE requirements. Values will be saved as defaults.");
}

TextBox shown_box(const QString& caption, std::function<Value()> value)
{
    return text_box(caption, computed(std::move(value))).read_only();
}

TextBox given_box(const QString& caption, const QuoteDraft& quote, const QString& column)
{
    // The column is read once, when the box is built, and the copy is returned at each load, so
    // later changes to the work row don't show here.
    return shown_box(caption, [value = quote.work.qb2_tab.value(column)] { return value; });
}

} // namespace tw
