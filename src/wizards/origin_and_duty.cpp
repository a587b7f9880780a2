/*
 * Keeps a quote's country of origin and its duty answers consistent with each other. A change of
 * the foreign parts flag sets the country, which in turn sets the default origin codes and, if the
 * code changes, the duty answers. Which duty questions are open follows from the answers before
 * them, and settling clears those that have closed. Loading and saving convert between these
 * answers and the stored columns.
 */
#include "wizards/origin_and_duty.h"

#include "quotes/buy_american.h"

namespace tw {
namespace {

// Anything but "Y" counts as no, so a question that was never asked loads like one answered "N".
DutyAnswers duty_of(const Values& columns)
{
    const auto is_yes = [&](const char* column) { return columns.value(column).text() == "Y"; };
    return {is_yes("dferfl_bcy"), is_yes("dffsuc_bcy"), is_yes("dfrdpc_bcy"),
        Decimal::leading(columns.value("dfdrpa_bcy").text())};
}

/// Under the bid board's Buy American indicator "I", nothing is declared about duty.
bool duty_applies(const QuoteDraft& quote)
{
    return quote.text("busflg_qb2") != "I";
}

} // namespace

// Each question depends on the one before: entry opens details once it is requested, and details
// opens the amount as long as duty is not marked paid.
DutyQuestions duty_questions(const QuoteDraft& quote)
{
    const bool buy_american_free_trade_flag = !quote.idsind_form.isEmpty() && quote.flag("forign_qtb");
    const bool entry = buy_american_free_trade_flag && duty_applies(quote);
    const bool details = entry && quote.duty.entry_requested;
    return {entry, details, details && !quote.duty.is_paid};
}

// Clears answers whose question is closed, so that a hidden one cannot linger. The entry request
// itself is left alone.
void settle_duty(QuoteDraft& quote)
{
    // Without the bid board's data the questions cannot be asked, but what was answered earlier still holds.
    if (quote.idsind_form.isEmpty() && quote.flag("forign_qtb"))
        return;
    const DutyQuestions open = duty_questions(quote);
    if (!open.details)
        quote.duty.supplies_in_us = quote.duty.is_paid = false;
    if (!open.amount)
        quote.duty.amount = 0;
}

// Switching to foreign brings back the country in the work row, unless that is the domestic one:
// then the answer becomes blank. Switching back sets the domestic country.
void foreign_parts_changed(QuoteDraft& quote)
{
    const QString stored = trim(quote.work.qb2_tab.text("cuntor_qtb"));
    const QString foreign_country = stored == domestic_country ? QString() : stored;
    quote.answers.set("cuntor_qtb", quote.flag("forign_qtb") ? foreign_country : domestic_country);
    cuntor_to_defaults(quote);
}

void cuntor_to_defaults(QuoteDraft& quote)
{
    quote.cuntor_form = quote.text("cuntor_qtb");
    const OriginAnswers defaults =
        busflg_nf1flg_to_defaults(quote.text("busflg_qb2"), quote.text("nf1flg_qb2"), quote.cuntor_form);
    // Compared before the new code is stored below. While the code stays the same, the duty
    // answers already given are kept.
    if (defaults.nf1cod != quote.text("nf1cod_bcy"))
        quote.duty = duty_of(defaults.values());
    quote.answers.set(
        {{"nf1cod_bcy", defaults.nf1cod}, {"bunfco_bcy", defaults.bunfco}, {"nf1_cc_bcy", defaults.nf1_cc}});
}

QString end_product_description(const QuoteDraft& quote)
{
    return quote.idsind_form.isEmpty() ? "Not Applicable" : end_product_text(quote.text("nf1cod_bcy"));
}

// Does not go through cuntor_to_defaults, which could replace the stored codes and duty answers
// with defaults.
void load_origin_and_duty(QuoteDraft& quote)
{
    quote.cuntor_form = quote.text("cuntor_qtb");
    quote.duty = duty_of(quote.answers);
    settle_duty(quote);
}

// Distinguishes blank for not asked from "N" for no. Under indicator "I" the three flags are
// blank; without an entry request the last two are.
Values saved_duty(const QuoteDraft& quote)
{
    const auto answer = [](bool is_asked, bool is_yes) { return !is_asked ? "" : is_yes ? "Y" : "N"; };
    const DutyAnswers& duty = quote.duty;
    const bool is_requested = duty_applies(quote) && duty.entry_requested;
    // Only a requested entry with paid duty suppresses the amount; a zero amount is stored as
    // blank.
    const bool has_amount = !(is_requested && duty.is_paid) && !duty.amount.is_zero();
    return {{"dferfl_bcy", answer(duty_applies(quote), duty.entry_requested)},
        {"dffsuc_bcy", answer(is_requested, duty.supplies_in_us)},
        {"dfrdpc_bcy", answer(is_requested, duty.is_paid)},
        {"dfdrpa_bcy", has_amount ? duty.amount.to_string(2) : QString()}};
}

} // namespace tw
