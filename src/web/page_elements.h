#pragma once

#include "core/completion.h"
#include "platform/browser/browser.h"

// Reading, filling in and clicking the page that a browser shows. Nothing here waits for the page that a
// click brings. A failure carries the empty value.
namespace tw {

Completion put_form_value(Browser& browser, const QString& form, const QString& field, const QString& value);
Result<QString> get_form_field_value(Browser& browser, const QString& form, const QString& field);
/// The empty name is the page's first form.
Completion submit_form(Browser& browser, const QString& form);

// By an element's name, or else its id.

Completion click_button(Browser& browser, const QString& name);
Completion put_field_value(Browser& browser, const QString& name, const QString& value);
Completion set_radio_checked(Browser& browser, const QString& name);
Result<QString> get_field_value(Browser& browser, const QString& name);
Result<int> get_field_tabindex(Browser& browser, const QString& name);

// By its id.

Result<QString> get_field_id_value(Browser& browser, const QString& id);
Completion click_field_id_name(Browser& browser, const QString& id);

// The bid board's own pages.

Completion dla_form_rfq_sol_no_query(Browser& browser, const QString& sol_no);
Completion dla_form_award_nsn_query(Browser& browser, const QString& nsn);
Completion login_to_dla_form(Browser& browser, const QString& user_id, const QString& password);
/// Clicks Agree on the warning page.
Completion accept_dla_consent(Browser& browser);

} // namespace tw
