/*
 * Lets a script run a browser operation by its name. The name is looked up in a table of wrappers,
 * and each wrapper unpacks a list of strings into the parameters of one typed function. Whatever
 * that function returns is brought to one shape, a Value with a completion, by the two outcome_of
 * overloads. field_inventory and next_page adapt operations whose own signatures don't suit a list
 * of strings or a script's result.
 */
#include "web/browser_function.h"

#include "core/interpreter.h"
#include "core/script_types.h"
#include "web/page_contents.h"
#include "web/page_elements.h"

namespace tw {
namespace {

// The original code becomes the value, so a special one such as no_next_page (1006) can still be
// read there.
Result<Value> outcome_of(const Completion& completion)
{
    return {completion.code(), Completion(completion ? 0 : 1, completion.text())};
}

template <typename T>
Result<Value> outcome_of(const Result<T>& result)
{
    return {ScriptType<Result<T>>::to_value(result), result.completion()};
}

using Operation = std::function<Result<Value>(Browser&, const QStringList&)>;

/// Hands an operation as many of the arguments as it takes.
template <typename Outcome, typename... Parameters>
Operation taking(Outcome (*operation)(Browser&, Parameters...))
{
    // A missing argument arrives as an empty string, since value() tolerates an index past the
    // end, and surplus ones are ignored. put_field_value with one argument thus writes an empty
    // text.
    return [operation](Browser& browser, const QStringList& arguments) {
        const auto call = [&]<std::size_t... place>(std::index_sequence<place...>) {
            return operation(browser, arguments.value(place)...);
        };
        return outcome_of(call(std::index_sequence_for<Parameters...>()));
    };
}

Result<QString> field_inventory(Browser& browser)
{
    const Table inventory = browser_to_bcg_tab(browser);
    // The script receives just the alias, so the table itself has to stay open after this function
    // returns.
    interpreter().operations.keep_open(inventory);
    interpreter().selected = inventory;
    return {inventory.alias(), started("browser_to_bcg_tab")};
}

Completion next_page(Browser& browser, const QString& current_page)
{
    // Text that isn't a number counts as page 0, which makes page 1 the one looked for.
    return get_next_javascript_page(browser, current_page.toInt());
}

} // namespace

Result<Value> browser_function(const QString& operation, Browser& browser, const QStringList& arguments)
{
    static const std::map<QString, Operation> operations{
        {"save_as", taking(save_as)},
        {"save_file", taking(save_and_copy_file)},
        {"page_to_file", taking(outerhtml_to_file)},
        {"page_to_string", taking(outerhtml_to_string)},
        {"browser_to_bcg_tab", taking(field_inventory)},
        {"get_next_javascript_page", taking(next_page)},
        {"put_form_value", taking(put_form_value)},
        {"get_form_field_value", taking(get_form_field_value)},
        {"submit_form", taking(submit_form)},
        {"click_button", taking(click_button)},
        {"click_field_id_name", taking(click_field_id_name)},
        {"login_to_dla_form", taking(login_to_dla_form)},
        {"dla_form_rfq_sol_no_query", taking(dla_form_rfq_sol_no_query)},
        {"dla_form_award_nsn_query", taking(dla_form_award_nsn_query)},
        {"accept_dla_consent", taking(accept_dla_consent)},
        {"put_field_value", taking(put_field_value)},
        {"set_radio_checked", taking(set_radio_checked)},
        {"get_field_value", taking(get_field_value)},
        {"get_field_id_value", taking(get_field_id_value)},
        {"get_field_tabindex", taking(get_field_tabindex)},
    };
    const auto found = operations.find(operation);
    if (found == operations.end())
        return outcome_of(fail("Unknown browser_function '%1'.", operation));
    return found->second(browser, arguments);
}

} // namespace tw
