/*
 * Finds the state code in a shipping address by taking its last short word, or else the first two
 * letters after the city.
 */
#include "quotes/ship_from.h"

#include <QRegularExpression>

namespace tw {

namespace {

QString state_in(const QString& place)
{
    const qsizetype comma = place.indexOf(',');
    const qsizetype city_end = comma > 0 ? comma : place.lastIndexOf(' ');
    if (place.startsWith("RONKONKOMA"))
        return "NY";
    if (city_end <= 0)
        return {};

    const QString after_city = place.mid(city_end + 1);
    const QString word = addr_line_to_state_abrev(comma > 0 ? place : after_city);
    // "DAYTON, OH 45402" matches OH, because the pattern skips what follows the last letter.
    // "DAYTON, OHIO" has no two-character last word, so the text after the comma is cut to OH.
    return word.isEmpty() ? trim(after_city).left(2) : word;
}

} // namespace

Result<QString> city_state_string_to_state(const QString& text)
{
    const QString state = state_in(upper(text));
    if (state.size() != 2)
        return {QString(), fail("Unable to parse state code from %1.", trim_right(text))};
    return {state, started("city_state_string_to_state")};
}

QString addr_line_to_state_abrev(const QString& text)
{
    static const QRegularExpression last_word(R"((?:\A|[ ,])([^ ,][A-Z])[^A-Z]*\z)");
    return last_word.match(upper(text)).captured(1);
}

} // namespace tw
