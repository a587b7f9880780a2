/*
 * Puts stock numbers together from a supply class and a NIIN, and gives blanks when the NIIN is
 * not whole.
 */
#include "library/nsn_texts.h"

#include "platform/base/text.h"
#include "viewer/stock_numbers.h"

namespace tw {
namespace {

constexpr int class_length = 4;
constexpr int niin_length = 11;
constexpr int nsn_length = 16;

QString supply_class(const Value& stored)
{
    if (stored.kind() != Value::Kind::number)
        return pad_right(stored.text(), class_length);
    // The number 59 becomes "0059"; of a number with more than four digits, only the last four
    // stay.
    return to_text(stored.integer()).rightJustified(class_length, '0').right(class_length);
}

} // namespace

QString string_to_niin(const QString& text)
{
    return nsn_to_niin(string_to_nsn(text));
}

QString j01_to_nsn(const Fields& part)
{
    const QString nsn = row_to_nsn(part, "j01");
    return is_blank(nsn) ? " " : nsn;
}

QString row_to_nsn(const Fields& row, const QString& suffix)
{
    const QString niin = trim(row.text(fmt("niin_%1", suffix)));
    // Eleven counts the two hyphens, as in "00-123-4567".
    if (niin.size() != niin_length)
        return QString(nsn_length, ' ');
    return fmt("%1-%2", supply_class(row.value(fmt("fsc_%1", suffix))), niin);
}

} // namespace tw
