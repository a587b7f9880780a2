#pragma once

#include "forms/form.h"
#include "wizards/wizard_buttons.h"

namespace tw {

/// What a wizard does for its pages. The status line has been cleared before each of these.
class Wizard {
public:
    virtual void go_back() = 0;
    virtual void go_on() = 0;
    virtual void cancel() = 0;
    virtual void finish() = 0;
    virtual void begin_quote() = 0;
    /// The user has changed the quote.
    virtual void set_quote_changed() = 0;

protected:
    ~Wizard() = default;
};

/// A page of either quote wizard: its title, its controls, and the five buttons, always in the same place.
/// Every control stores its changes at once. Enter clicks Finish when that is offered, and else Next.
class WizardPage : public Page {
public:
    WizardPage(const QString& title, Wizard& wizard);

    void show_buttons(const WizardButtons& buttons);
    void edited() override;

protected:
    void place(const Item& content);
    /// Overrules `show_buttons` for Next and Finish.
    void allow_going_on(bool allowed);

    Wizard& wizard_;
    Label title_;
    Button back_ = wizard_button("Back", &Wizard::go_back);
    Button next_ = wizard_button("Next", &Wizard::go_on);
    Button cancel_ = wizard_button("Cancel", &Wizard::cancel);
    Button finish_ = wizard_button("Finish", &Wizard::finish);
    Button begin_ = wizard_button("Begin", &Wizard::begin_quote);

private:
    Button wizard_button(const QString& caption, void (Wizard::*action)());
};

} // namespace tw
