#include "intake/screens/service_text_page.h"

#include "intake/item_steps.h"

namespace tw {

ServiceTextPage::ServiceTextPage(ServiceItems& items) : Page("Solicitation Text"), items_(items)
{
    scope_.option(3).widget().setAccessibleName("print all items");
    place(Stack{
        Line{
            text_box("item no", field(items_.sol_tab_form, "item_no")).read_only().right_aligned().chars(7),
            check_box("Select?", field(items_.sol_tab_form, "select")).live(),
            stretch,
            filter_,
            prior_,
            next_,
        },
        text_,
        Line{stretch, scope_, with_setup_, button("print text", [this] { print(); })},
    });
}

void ServiceTextPage::activated()
{
    items_.set_sol_to_ref(*this);
    screen().set_title(items_.title("text"));
    refresh_text_page();
}

void ServiceTextPage::refresh_text_page()
{
    load();
    text_.set_text(items_.sol_tab_form ? trim_right(items_.sol_tab_form.text("sol_text")) : QString());
    text_.focus();
    prior_.set_enabled(has_item_beyond(items_.sol_tab_form, -1));
    next_.set_enabled(has_item_beyond(items_.sol_tab_form, +1));
}

void ServiceTextPage::step_sol_vcr(int step)
{
    clear_status();
    const auto filter = static_cast<StepFilter>(filter_.chosen());
    if (!step_to_item(items_.sol_tab_form, filter, step))
        show_status(1, no_more_items(filter));
    refresh_text_page();
}

void ServiceTextPage::print()
{
    // After a failed load the items on the page belong to another notice than the current one.
    if (!items_.set_sol_to_ref(*this))
        return;
    show_status(0, "Printing started.");
    show_status(print_service_texts(
        items_.sol_tab_form, static_cast<TextScope>(scope_.chosen()), with_setup_.is_checked()));
}

} // namespace tw
