#pragma once

#include "wizards/page_order.h"
#include "wizards/screens/wizard_page.h"

namespace tw {

/// What the twelve-page wizard does for its pages besides.
class QuoteGuide : public Wizard {
public:
    virtual QuoteDraft& quote() = 0;
    virtual void show_special_pricing() = 0;
    /// Hands the quote over, and closes the wizard.
    virtual void save() = 0;

protected:
    ~QuoteGuide() = default;
};

/// A page of the twelve-page wizard. It holds nothing of its own: it loads from the quote each time it is
/// shown.
class QuoteWizardPage : public WizardPage {
public:
    QuoteWizardPage(const QString& title, QuoteGuide& guide);

    /// The page has been shown and loaded, and its buttons are set.
    virtual void entered() {}
    /// Its rules have kept the user from leaving, and may have tidied its answers.
    virtual void refused() { load(); }

protected:
    /// One of the quote's answers.
    Binding answer(const QString& column) { return field(quote_.answers, column); }
    /// Tells of a change that the wizard has made by itself. An empty notice clears the status line.
    void show_notice(const QString& notice);
    /// For a page that the status of the quote says the user has never seen.
    void announce_as_new();

    QuoteGuide& guide_;
    QuoteDraft& quote_;
};

/// A read-only box for what is worked out at each load.
TextBox shown_box(const QString& caption, std::function<Value()> value);
/// The same for a column of the work row, as it was when the wizard opened.
TextBox given_box(const QString& caption, const QuoteDraft& quote, const QString& column);

} // namespace tw
