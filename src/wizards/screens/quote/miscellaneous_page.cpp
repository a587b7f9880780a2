#include "wizards/screens/quote/miscellaneous_page.h"

#include "wizards/origin_and_duty.h"

namespace tw {
namespace {

const QStringList countries{"Australia", "Austria", "Belgium", "Canada", "Chile", "Denmark", "Egypt",
    "Finland", "France", "Germany", "Greece", "Israel", "Italy", "Luxembourg", "Mexico", "Netherlands",
    "Norway", "Portugal", "Singapore", "Spain", "Sweden", "Switzerland", "Turkey", "United Kingdom"};

} // namespace

QuoteMiscellaneousPage::QuoteMiscellaneousPage(QuoteGuide& guide)
    : QuoteWizardPage("Miscellaneous Details", guide)
{
    const Binding packaging{[this] { return quote_.overrides_packaging ? 2 : 1; },
        [this](const Value& option) { quote_.overrides_packaging = option.integer() == 2; }};
    place(Stack{
        Line{parts(), origin()},
        Group{"Packaging and RFID Requirements",
            Line{options("Packaging", {"In accordance with bid-set", "As specified below"}, packaging)
                     .unlabelled(),
                packaging_note_.lines(3).wide()}},
        text_box("Larger Quantity at no extra charge due to a minimun order quantity", answer("minqty_bcy"))
            .max_length(8)
            .right_aligned()
            .chars(10),
    });
}

void QuoteMiscellaneousPage::edited()
{
    refresh_page();
    QuoteWizardPage::edited();
}

Item QuoteMiscellaneousPage::parts()
{
    const auto variance = [this](const QString& caption, const QString& column) {
        return text_box(caption, answer(column)).right_aligned().chars(6);
    };
    return Stack{
        Group{"",
            Form{
                combo("Type of Parts", variable(quote_.type_of_parts))
                    .choices({"New", "Rebuilt", "Surplus", "Rebuilt Surplus"}),
                text_box("Basic Order No", answer("baspon_qtb")).wide(),
                check_box("Hazardous Material", answer("hazard_qtb")),
            }},
        Group{"Delivery quantity",
            Line{label("Variance (percent)"), variance("Plus", "qtyvpp_qtb"),
                variance("Minus", "qtyvmp_qtb")}},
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
            country_.choices(countries).on_leave([this] { country_left(); }),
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
        quote_.answers.set("pkgnte_bcy", "");
        packaging_note_.load();
    }
    country_.set_enabled(quote_.flag("forign_qtb"));
    end_product_.set_text(end_product_description(quote_));

    settle_duty(quote_);
    const DutyQuestions open = duty_questions(quote_);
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
    if (quote_.text("cuntor_qtb") == quote_.cuntor_form)
        return;
    cuntor_to_defaults(quote_);
    load();
    edited();
}

} // namespace tw
