/*
 * Fills in, reads and clicks the elements of a page, found by name, id or form. The public
 * functions mostly supply an element and three texts to act, which runs the browser's action,
 * picks the text that fits the outcome and masks passwords in it. The two functions for a form's
 * fields check for the form first, so that a missing form is told from a missing field. The site's
 * queries and login chain several steps and stop at the first that fails. None of them loads a
 * page, so the right one must already be showing.
 */
#include "web/page_elements.h"

namespace tw {
namespace {

using enum ElementAction;
using By = Element::By;

// The award search and the login form both use this button id; the RFQ search passes another.
const QString submit_button = "ctl00_cph1_butSubmit";

/// In each text %1 is the element's name or id, %2 the value written or read, and %3 the form.
struct Wording {
    // Chosen when the browser finds no such element.
    QString not_found;
    // Chosen when the element exists but the action on it fails.
    QString refused;
    QString done;
};

/// A status text may quote what a field holds, but never a password.
QString quotable(Browser& browser, const Element& element, const QString& value)
{
    // An empty value has nothing to hide, so the browser isn't asked about it.
    const bool is_secret = !value.isEmpty() && browser.act(is_password, element).value == "true";
    return is_secret ? "********" : value;
}

// Masking affects the status text alone; the result's value is returned just as the browser gave
// it.
Result<QString> act(Browser& browser, ElementAction action, const Element& element, const Wording& wording,
    const QString& value = {})
{
    const ElementOutcome outcome = browser.act(action, element, value);
    if (!outcome.is_done) {
        // An element that wasn't found can't be asked whether it is a password, so the value
        // passes unmasked. A not_found text may therefore use %2 only for values that can be
        // shown.
        const QString quoted = outcome.is_found ? quotable(browser, element, value) : value;
        return fail(
            outcome.is_found ? wording.refused : wording.not_found, element.key, quoted, element.form);
    }
    // After a write the text quotes what was passed in, not what the browser returned. Other
    // results, such as a tab index, are quoted without the password check.
    const QString held = action == write ? value : outcome.value;
    const bool holds_value = action == write || action == read;
    return {outcome.value,
        succeed(
            wording.done, element.key, holds_value ? quotable(browser, element, held) : held, element.form)};
}

bool has_form(Browser& browser, const QString& form)
{
    // An empty name counts as no form at all, without asking the browser.
    return !form.isEmpty() && browser.act(find, {By::form, form}).is_found;
}

Completion put_id_name_value(Browser& browser, const QString& id, const QString& value)
{
    const QString failure = "Can't paste '%2' into HTML field id '%1'.";
    return act(browser, write, {By::id, id}, {failure, failure, "'%2' pasted into field id '%1'."}, value)
        .completion();
}

Completion click_id_name_button(Browser& browser, const QString& id)
{
    const QString failure = "Click failed on button '%1'.";
    return act(browser, click, {By::id, id}, {failure, failure, "Button '%1' has been clicked."})
        .completion();
}

Completion as_operation(const char* operation, const Completion& last_step)
{
    // Success is reported under the operation's own name, while a failure keeps the text of the
    // step that caused it.
    return last_step ? started(operation) : last_step;
}

Completion form_query_viia_3_ids(
    Browser& browser, const QString& category, const QString& value, const QString& button)
{
    // The button is clicked only after both fields are filled, so a half-filled query is never
    // sent. The category says what the value is: "sol" for a solicitation number, "nsn" for an
    // NSN.
    if (const Completion put = put_id_name_value(browser, "ctl00_cph1_ddlCategory", category); !put)
        return put;
    if (const Completion put = put_id_name_value(browser, "ctl00_cph1_txtValue", value); !put)
        return put;
    return click_id_name_button(browser, button);
}

} // namespace

Completion put_form_value(Browser& browser, const QString& form, const QString& field, const QString& value)
{
    // act would report a missing form as a missing field, hence this check beforehand.
    if (!has_form(browser, form))
        return fail("Form '%1' not found in Browser Object. Put value failed", form);
    const Wording wording{"Form '%3' doesn't contain field '%1'.", "Can't paste into form '%3' field '%1'.",
        "'%2' pasted into form '%3' field '%1'."};
    return act(browser, write, {By::form_field, field, form}, wording, value).completion();
}

Result<QString> get_form_field_value(Browser& browser, const QString& form, const QString& field)
{
    if (!has_form(browser, form))
        return fail("Form '%1' not found in Browser Object. Get value failed.", form);
    const Wording wording{"Form '%3' doesn't contain field '%1'.", "Can't copy from form '%3' field '%1'.",
        "'%2' copied from form '%3' field '%1'."};
    return act(browser, read, {By::form_field, field, form}, wording);
}

Completion submit_form(Browser& browser, const QString& form)
{
    const Wording wording{"Form '%3' not found in Browser Object. Submit form failed.",
        "Submit failed on form '%3'.", "Form '%3' has been submitted."};
    // Unlike the field functions, this one lets an empty form name through to the browser; the
    // texts then call the form item(0).
    return act(browser, submit, {By::form, form, form.isEmpty() ? "item(0)" : form}, wording).completion();
}

Completion click_button(Browser& browser, const QString& name)
{
    const Wording wording{"Button '%1' not found in Browser Object. Click button failed.",
        "Click failed on button '%1'.", "Button '%1' has been clicked."};
    return act(browser, click, {By::name, name}, wording).completion();
}

Completion put_field_value(Browser& browser, const QString& name, const QString& value)
{
    const Wording wording{"HTML field '%1' not found in Browser Object. Put value failed.",
        "Can't paste '%2' into HTML field '%1'.", "'%2' pasted into field '%1'."};
    return act(browser, write, {By::name, name}, wording, value).completion();
}

Completion set_radio_checked(Browser& browser, const QString& name)
{
    const Wording wording{"HTML radio button '%1' not found in Browser Object. Set checked failed.",
        "Can't check HTML radio button '%1'.", "HTML radio button '%1' checked."};
    return act(browser, check, {By::name, name}, wording).completion();
}

Result<QString> get_field_value(Browser& browser, const QString& name)
{
    const Wording wording{"HTML field '%1' not found in Browser Object. Get value failed.",
        "Field '%1' doesn't have value property in Browser Object.", "'%2' copied from field '%1'."};
    return act(browser, read, {By::name, name}, wording);
}

Result<int> get_field_tabindex(Browser& browser, const QString& name)
{
    const Wording wording{"HTML field '%1' not found in Browser Object. Get tab index failed.",
        "Field '%1' has no tab index.", "'%2' is the tabindex for field '%1'."};
    const Result<QString> index = act(browser, tab_index, {By::name, name}, wording);
    // A failure gives 0, which can also be a real tab index, so a caller has to look at the
    // completion.
    return {index.value_or({}).toInt(), index.completion()};
}

Result<QString> get_field_id_value(Browser& browser, const QString& id)
{
    const Wording wording{"Unknown field id '%1'.",
        "Field id '%1' doesn't have value property in Browser Object.", "'%2' copied from field id '%1'."};
    return act(browser, read, {By::id, id}, wording);
}

Completion click_field_id_name(Browser& browser, const QString& id)
{
    return as_operation("click_field_id_name", click_id_name_button(browser, id));
}

Completion dla_form_rfq_sol_no_query(Browser& browser, const QString& sol_no)
{
    return as_operation(
        "dla_form_rfq_sol_no_query", form_query_viia_3_ids(browser, "sol", sol_no, "ctl00_cph1_butDbGo"));
}

Completion dla_form_award_nsn_query(Browser& browser, const QString& nsn)
{
    return as_operation(
        "dla_form_award_nsn_query", form_query_viia_3_ids(browser, "nsn", nsn, submit_button));
}

Completion login_to_dla_form(Browser& browser, const QString& user_id, const QString& password)
{
    const std::pair<QString, QString> entries[]{
        {"ctl00_cph1_txtUserID", user_id}, {"ctl00_cph1_txtPassword", password}};
    for (const auto& [id, value] : entries) {
        // This writes directly, not through put_id_name_value, whose failure text quotes the value
        // even when the id isn't found and act can't tell that it is a password. The text here
        // names the id alone.
        if (!browser.act(write, {By::id, id}, value).is_done)
            return fail("Can't paste into HTML field id '%1'.", id);
    }
    // Reached only when both the user id and the password have been written.
    return as_operation("login_to_dla_form", click_id_name_button(browser, submit_button));
}

Completion accept_dla_consent(Browser& browser)
{
    // On a page without this button, the click's failure comes back unchanged.
    return as_operation("accept_dla_consent", click_id_name_button(browser, "butAgree"));
}

} // namespace tw
