/*
 * Works out a quote line's answers about the origin of its supplies from two solicitation flags
 * and a country. busflg_nf1flg_to_defaults first gets the end-product code, and that code then
 * decides whether the country goes in by name or by its two letters. One country table serves the
 * list of names, the step from name to letters and the step from letters to qualifying flag. The
 * tables are constant, so no call depends on an earlier one.
 */
#include "quotes/buy_american.h"

#include "platform/base/text.h"
#include "platform/base/word_table.h"

#include <algorithm>

namespace tw {

namespace {

struct Country {
    QString name;
    QString code;
    bool qualifying;
};

// The rows must stay in alphabetical order, since foreign_country_names hands them out as they
// stand. The letters are not the ISO ones: "AU" is Austria here and "AS" is Australia.
const Country countries[] = {
    {"Australia", "AS", true},
    {"Austria", "AU", true},
    {"Belgium", "BE", true},
    {"Canada", "CA", true},
    {"Chile", "CL", false},
    {"Denmark", "DA", true},
    {"Egypt", "EG", true},
    {"Finland", "FI", true},
    {"France", "FR", true},
    {"Germany", "GE", true},
    {"Greece", "GR", true},
    {"Israel", "IS", true},
    {"Italy", "IT", true},
    {"Luxembourg", "LU", true},
    {"Mexico", "MX", false},
    {"Netherlands", "NL", true},
    {"Norway", "NO", true},
    {"Portugal", "PO", true},
    {"Singapore", "SG", false},
    {"Spain", "SP", true},
    {"Sweden", "SW", true},
    {"Switzerland", "SZ", true},
    {"Turkey", "TU", true},
    {"United Kingdom", "UK", true},
    {"United States of America", "US", false},
};

const WordTable<QString> end_products{
    {"D", "Domestic End Product"},
    {"Q", "Qualifying Country End Product"},
    {"NQ", "Non-Qualifying Country End Product"},
    {"C", "Canadian End Product"},
    {"N", "Free Trade Agreement Country End Products "},
    {"QE", "Qualifying Country (EXCEPT CANADA)"},
    {"O", "Other Foreign End Products"},
};

const QStringList free_trade_countries{"CA", "CL", "MX", "SG"};

QString end_product_code(const QString& busflg, const QString& nf1flg, const QString& country)
{
    const bool buy_american = busflg == "Y" || busflg == "I";
    if (!buy_american && nf1flg != "Y" && nf1flg != "A")
        return {};
    if (country == domestic_country)
        return "D";

    // An unlisted country becomes "XX", which no row carries, so it counts as not qualifying.
    // Chile gives "NQ" under Buy American, but otherwise "N" with nf1flg "Y" and "O" with "A".
    const QString code = cuntor_long_to_short(country);
    const bool qualifying = cuntor_short_to_qualifying_flag(code);
    if (buy_american)
        return qualifying ? "Q" : "NQ";
    if (nf1flg == "Y" && free_trade_countries.contains(code))
        return "N";
    if (nf1flg == "A" && code == "CA")
        return "C";
    // Canada never gets this far, as the two tests above catch it for either flag; that is why
    // "QE" can exclude it.
    return qualifying ? "QE" : "O";
}

} // namespace

QStringList foreign_country_names()
{
    QStringList names;
    for (const Country& country : countries) {
        if (country.name != domestic_country)
            names << country.name;
    }
    return names;
}

QString cuntor_long_to_short(const QString& name)
{
    const auto found = std::ranges::find_if(countries,
        [&](const Country& country) { return same_ignoring_case(country.name, trim_right(name)); });
    return found == std::end(countries) ? "XX" : found->code;
}

bool cuntor_short_to_qualifying_flag(const QString& code)
{
    const auto found = std::ranges::find(countries, trim_right(code), &Country::code);
    return found != std::end(countries) && found->qualifying;
}

QString end_product_text(const QString& nf1cod)
{
    return end_products.text(trim_right(nf1cod));
}

Values OriginAnswers::values() const
{
    return {{"nf1cod_bcy", nf1cod}, {"bunfco_bcy", bunfco}, {"nf1_cc_bcy", nf1_cc}, {"dferfl_bcy", dferfl},
        {"dffsuc_bcy", dffsuc}, {"dfrdpc_bcy", dfrdpc}, {"dfdrpa_bcy", dfdrpa}};
}

OriginAnswers busflg_nf1flg_to_defaults(const QString& busflg, const QString& nf1flg, const QString& country)
{
    OriginAnswers answers;
    answers.nf1cod = end_product_code(busflg, nf1flg, country);
    // With busflg "Y", Chile gives "NQ" and its name in bunfco, while Germany gives "Q" and "GE"
    // in nf1_cc. An empty end-product code takes the second branch too, so the letters are still
    // filled in.
    if (answers.nf1cod == "NQ" || answers.nf1cod == "O")
        answers.bunfco = country;
    else if (answers.nf1cod != "D")
        answers.nf1_cc = cuntor_long_to_short(country);
    // Under "I" the duty-free answer stays empty, although end_product_code treats that flag like
    // "Y".
    if (busflg != "I")
        answers.dferfl = "N";
    return answers;
}

} // namespace tw
