/*
 * Reads typed numbers strictly, giving nothing rather than a rounded or cut value, and picks the
 * first broken rule of a page. typed_number() parses for both quantities and prices, which add
 * their own ranges, and typed_days() narrows typed_quantity() further.
 */
#include "wizards/entry_rules.h"

namespace tw {
namespace {

std::optional<Decimal> typed_number(const QString& text, int decimals)
{
    const auto number = is_blank(text) ? Decimal() : Decimal::parse(text);
    // Trailing zeros go before the decimals are counted, so as a quantity "5.00" is 5, while "5.5"
    // is refused.
    return number && number->simplified().decimals() <= decimals ? number : std::nullopt;
}

} // namespace

Verdict first_failure(std::initializer_list<Rule> rules)
{
    const auto* broken = std::ranges::find_if(rules, &Rule::fails);
    return broken == rules.end() ? Verdict(Completion(0, {}))
                                 : Verdict(Completion(1, broken->message), broken->about);
}

std::optional<int> typed_quantity(const QString& text)
{
    const auto number = typed_number(text, 0);
    // The range is checked before to_int() narrows the number. Negative quantities pass, so a
    // caller that cannot use them must refuse them itself.
    if (!number || number->abs() >= std::numeric_limits<int>::max())
        return std::nullopt;
    return number->to_int();
}

std::optional<Decimal> typed_price(const QString& text)
{
    const auto price = typed_number(text, 4);
    if (!price || price->abs() >= 10'000'000 || !price->fits(12, 4))
        return std::nullopt;
    return price->simplified();
}

std::optional<int> typed_days(const QString& text)
{
    const auto days = typed_quantity(text);
    // The trimmed text must equal the number written back: "5.0" is a quantity of 5 but differs
    // from "5", so it is refused as days.
    const bool is_plain = days && *days >= 0 && (is_blank(text) || trim(text) == QString::number(*days));
    return is_plain ? days : std::nullopt;
}

bool is_as_required(const QString& delivery)
{
    const QString text = lower(trim(delivery));
    return text.startsWith("as/req") || text.startsWith("as req");
}

bool is_cage_code(const QString& text)
{
    // Only the length counts, without the spaces around the text.
    return trim(text).size() == 5;
}

} // namespace tw
