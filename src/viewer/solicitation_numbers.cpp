#include "viewer/solicitation_numbers.h"

#include "core/completion.h"

#include <algorithm>

namespace tw {

namespace {

bool has_type_letter(const QString& number)
{
    const auto is_digit = [](QChar character) { return character >= '0' && character <= '9'; };
    return number.size() >= 16 && number == hyphenate_soliciatation_no(number) && is_digit(number[7])
        && is_digit(number[8]) && is_bsm_sol_no(number);
}

} // namespace

QString hyphenate_soliciatation_no(const QString& text)
{
    const QString bare = QString(text).remove('-');
    if (bare.size() < 13)
        return " ";
    return fmt("%1-%2-%3-%4%5", bare.left(6), bare.mid(6, 2), bare.mid(8, 1), bare.mid(9, 4),
        trim_right(bare.mid(13)));
}

bool ref_no_to_eprocurement_flag(const QString& number)
{
    note_started("ref_no_to_eprocurement_flag");
    return begins_with_any(number, {"SPE", "SP3", "SP4", "SP7", "SP8", "SPRAL1"});
}

bool is_bsm_sol_no(const QString& number)
{
    const bool is_bsm = upper(number).startsWith("SPM") || ref_no_to_eprocurement_flag(number);
    note_started("is_bsm_sol_no");
    return is_bsm;
}

QString sol_no_to_dla_type_letter(const QString& number)
{
    const QString letter = has_type_letter(number) ? number.mid(10, 1) : "?";
    note_started("sol_no_to_dla_type_letter");
    return letter;
}

bool begins_with_any(const QString& text, const QStringList& prefixes)
{
    return std::ranges::any_of(prefixes, [&](const QString& prefix) { return text.startsWith(prefix); });
}

} // namespace tw
