/*
 * Builds the controls shared by the pages a quote can begin on, and applies a new choice of quote
 * type. The status and estimate boxes work out their values from the quote at each load. A chosen
 * type changes the quote first, after which the page is loaded again from it.
 */
#include "wizards/screens/quote/pricing_page.h"

#include "core/key_store.h"
#include "wizards/product_offered.h"

namespace tw {

Options PricingPage::quote_type_options()
{
    const Binding type{
        answer("bidtyp_qtb").get, [this](const Value& number) { quote_type_chosen(number.integer()); }};
    return options(
        "Quote Type", {"Bid without exception", "Alternative Bid", "Bid with exception", "No Quote"}, type)
        .unlabelled()
        .quiet();
}

TextBox PricingPage::status_box()
{
    return shown_box("Status", [this] { return quote_.status_text(); }).wide();
}

TextBox PricingPage::estimate_box()
{
    return shown_box("Estimated Value", [this] {
        return quote_.work.qb2_tab.number("estval_qb2").to_string(2);
    }).right_aligned();
}

CheckBox PricingPage::internet_box()
{
    return check_box("Internet Available", variable(is_internet_available_)).quiet().on_change([this] {
        clear_status();
        putkey_flag("check_internet_enabled", is_internet_available_);
    });
}

void PricingPage::quote_type_chosen(int number)
{
    const QString notice = choose_quote_type(quote_, static_cast<BidType>(number));
    quote_.keeps_special_pricing = false;
    load();
    edited();
    // This comes last because edited() clears the status line and would wipe the notice.
    show_notice(notice);
}

} // namespace tw
