#pragma once

#include "wizards/older_quote.h"
#include "wizards/screens/wizard_page.h"

namespace tw {

/// What the older wizard does for its pages besides.
class OlderGuide : public Wizard {
public:
    virtual OlderQuote& quote() = 0;
    /// Sets the buttons of the page shown, and says whether Finish is among them.
    virtual bool enable_wiz_buttons() = 0;
    /// Stores the quote, and closes the wizard.
    virtual void save() = 0;

protected:
    ~OlderGuide() = default;
};

/// A page of the older wizard. It loads from the quote each time it is shown.
class OlderWizardPage : public WizardPage {
public:
    OlderWizardPage(const QString& title, OlderGuide& guide)
        : WizardPage(title, guide), guide_(guide), quote_(guide.quote())
    {
    }

    /// The page has been shown and loaded, and its buttons are set.
    virtual void entered() {}

protected:
    Binding answer(const QString& column) { return field(quote_.answers, column); }

    OlderGuide& guide_;
    OlderQuote& quote_;
};

/// A read-only box for a column as it was when the wizard opened.
inline TextBox given_box(const QString& caption, OlderQuote& quote, const QString& column)
{
    return text_box(caption, field(quote.given, column)).read_only();
}

} // namespace tw
