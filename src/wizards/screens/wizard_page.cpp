/*
 * Lays out a wizard page with its title and buttons, and passes clicks and edits on to the wizard.
 * A click clears the status line before the wizard acts, so what the wizard then reports stays
 * visible.
 */
#include "wizards/screens/wizard_page.h"

namespace tw {

WizardPage::WizardPage(const QString& title, Wizard& wizard)
    : Page(title), wizard_(wizard), title_(heading(title))
{
}

void WizardPage::show_buttons(const WizardButtons& buttons)
{
    back_.set_enabled(buttons.can_go_back);
    begin_.set_enabled(buttons.can_go_back);
    next_.set_enabled(buttons.can_go_on);
    finish_.set_enabled(buttons.can_finish());
    finish_.set_caption(buttons.fast_forward_type == FastForward::ffwd ? "FastFwd" : "Finish");
    // Next is the default only while Finish is not on offer, so that Enter has a single target.
    next_.set_default(buttons.can_go_on && !buttons.can_finish());
    finish_.set_default(buttons.can_finish());
}

void WizardPage::edited()
{
    clear_status();
    wizard_.set_quote_changed();
}

void WizardPage::place(const Item& content)
{
    // The empty stretch makes the page fill its frame, which holds the buttons at the foot.
    Page::place(Stack{title_, Stack{content}.share(1), stretch.share(0),
        Line{stretch, back_, next_, cancel_, finish_, begin_}});
    for (const Control& control : controls())
        control.state().is_live = true;
}

void WizardPage::allow_going_on(bool allowed)
{
    // This lasts only until the next show_buttons(), so a page must call it after the wizard has
    // set the buttons.
    next_.set_enabled(allowed);
    finish_.set_enabled(allowed);
}

Button WizardPage::wizard_button(const QString& caption, void (Wizard::*action)())
{
    return button(caption, [this, action] {
        clear_status();
        (wizard_.*action)();
    }).chars(10);
}

} // namespace tw
