/*
 * Asks about the condition, packaging, origin and duty of the parts. Each edit goes through
 * refresh_page(), which settles answers that depend on others and opens or closes the boxes to
 * match. A change of the foreign parts mark or of the country first adjusts the quote, then loads
 * the page, then counts as an edit.
 */
#include "wizards/screens/quote/miscellaneous_page.h"

#include "quotes/buy_american.h"
#include "wizards/common_answers.h"
#include "wizards/origin_and_duty.h"
#include "wizards/screens/common_controls.h"

namespace tw {

QuoteMiscellaneousPage::QuoteMiscellaneousPage(QuoteGuide& guide)
    : QuoteWizardPage("Miscellaneous Details", guide)
{
    place(Stack{
        Line{parts(), origin()},
        Group{"Packaging and RFID Requirements",
            Line{packaging_options(quote_.overrides_packaging), packaging_note_.lines(3).wide()}},
        text_box("Larger Quantity at no extra charge due to a minimun order quantity", answer("minqty_bcy"))
            .max_length(8)
            .right_aligned()
            .chars(10),
    });
}

void QuoteMiscellaneousPage::edited()
{
    // Refreshes first, so that the base class finds the dependent answers already settled.
    refresh_page();
    QuoteWizardPage::edited();
}

Item QuoteMiscellaneousPage::parts()
{
    return Stack{
        Group{"",
            Form{
                combo("Type of Parts", variable(quote_.type_of_parts)).choices(types_of_parts),
                text_box("Basic Order No", answer("baspon_qtb")).wide(),
                check_box("Hazardous Material", answer("hazard_qtb")),
            }},
        variance_group(quote_.answers),
    };
}

Item QuoteMiscellaneousPage::origin()
{
    const auto foreign_changed = [this] {
        foreign_parts_changed(quote_);
        load();
        edited();
    };
    return Group{"",
        Form{
            check_box("Foreign Parts", answer("forign_qtb")).quiet().on_change(foreign_changed),
            country_.choices(foreign_country_names()).on_leave([this] { country_left(); }),
            end_product_,
            entry_requested_,
            Line{supplies_in_us_, duty_paid_},
            duty_amount_,
        }};
}

void QuoteMiscellaneousPage::refresh_page()
{
    packaging_note_.set_enabled(quote_.overrides_packaging);
    if (!quote_.overrides_packaging) {
        // Without the override the note is emptied and not just disabled, so ticking the override
        // again starts with a blank note.
        quote_.answers.set("pkgnte_bcy", "");
        packaging_note_.load();
    }
    country_.set_enabled(quote_.flag("forign_qtb"));
    end_product_.set_text(end_product_description(quote_));

    // Settling comes before the questions are asked, so that what is open follows from the settled
    // duty answers.
    settle_duty(quote_);
    const DutyQuestions open = duty_questions(quote_);
    // Loads only the closed questions, to show what settling left in them. An open box is left
    // alone, as the user may be typing in it.
    const auto offer = [](Control& question, bool is_open) {
        question.set_enabled(is_open);
        if (!is_open)
            question.load();
    };
    offer(entry_requested_, open.entry);
    offer(supplies_in_us_, open.details);
    offer(duty_paid_, open.details);
    offer(duty_amount_, open.amount);
}

void QuoteMiscellaneousPage::country_left()
{
    // Leaving the box with the country still equal to cuntor_form changes nothing and doesn't
    // count as an edit.
    if (quote_.text("cuntor_qtb") == quote_.cuntor_form)
        return;
    cuntor_to_defaults(quote_);
    load();
    edited();
}

} // namespace tw
