/*
 * Sorts contract lines into production and alternate ones by their text, their number or both, and
 * gives alternate lines a title. classify_line runs the two single tests and weighs their results,
 * and the code it returns in altrid is what altrid_to_altdes looks up. The tables are constant and
 * nothing is remembered between calls.
 */
#include "quotes/contract_lines.h"

#include "platform/base/text.h"
#include "viewer/stock_numbers.h"

#include <QRegularExpression>

namespace tw {

namespace {

const QHash<QString, QString> alternate_titles{
    {"S00000040", "FAT Special Test"},
    {"S00000046", "Miscellaneous"},
    {"S00000052", "Government FAT"},
    {"S00000053", "Contractor FAT"},
    {"S00000061", "Government PLT"},
    {"S00000062", "Contractor PLT"},
    {"S00000109", "FAT"},
};

const QHash<QString, QString> alternate_clins{
    {"9906", "S00000052"},
    {"9907", "S00000053"},
    {"9910", "S00000040"},
};

} // namespace

LineKind nsn_string_to_mrtype(const QString& text)
{
    QString line = trim_right(text);
    if (line.contains("S0000")) {
        // A line number may precede the code: "0001 S00000052" closes up to "0001S00000052" and
        // then loses its "0001". A code without a title keeps its altrid, but the type is unknown.
        const QString altrid = line.replace("0001 S0000", "0001S0000").replace("0001S0000", "S0000");
        return {alternate_titles.contains(altrid) ? LineType::alternate : LineType::unknown, altrid};
    }
    static const QRegularExpression thirteen_digits(R"(\A[0-9]{13}\z)");
    const bool is_stock_number = thirteen_digits.match(line.remove('-')).hasMatch();
    // Any text without such a code is a production line; for a part number nsn stays empty.
    return {.type = LineType::production, .nsn = is_stock_number ? string_to_nsn(line) : QString()};
}

LineKind clin_to_mrtype_altrid(const QString& clin)
{
    const QString number = trim_right(clin);
    if (alternate_clins.contains(number))
        return {LineType::alternate, alternate_clins[number]};
    // This compares text, which agrees with numeric order only for four-digit numbers.
    if (number >= "5000" && number <= "5999")
        return {LineType::alternate, "S0000OPTN"};
    return {};
}

LineKind classify_line(const QString& text, const QString& clin)
{
    const LineKind by_text = nsn_string_to_mrtype(text);
    const LineKind by_number = clin_to_mrtype_altrid(clin);
    // An NSN on line "9906" becomes alternate "S00000052", and the nsn found in the text is
    // dropped.
    return by_text.type == LineType::alternate || by_number.type == LineType::unknown ? by_text : by_number;
}

QString altrid_to_altdes(const QString& altrid)
{
    return is_blank(altrid) ? "Production Item" : alternate_titles.value(trim_right(altrid));
}

} // namespace tw
