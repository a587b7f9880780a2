/*
 * Translates the coded answers of a quote line to and from the words and agency codes that stand
 * for them. The work is done by constant tables and short chains of tests, with no state kept
 * between calls. Stored business types pass through business_type_code first, so that old size
 * letters and current codes end in the same table. What a table lacks gets a fallback value rather
 * than an error.
 */
#include "quotes/code_tables.h"

#include "platform/base/text.h"
#include "platform/base/word_table.h"

#include <algorithm>

namespace tw {

namespace {

struct BusinessType {
    QString code;
    QString agency_letter;
    QString description;
};

// The first row is also the fallback of business_type_with, so it must stay the large business.
// "L", "S" and "M" must not become codes here, because business_type_code reads them as old size
// letters.
const BusinessType business_types[] = {
    {"1", "A", "Large Business"},
    {"2", "B", "Small Business Concern"},
    {"3", "C", "Nonprofit Institution"},
    {"4", "E", "Educational Institution"},
    {"5", "F", "Historically Black College or University (HBCU)"},
    {"6", "G", "JWOD Participating Nonprofit Agency"},
    {"7", "K", "Small Disadvantaged, Service-Disabled Veteran-Owned Small Business Concern"},
    {"8", "L", "Small Disadvantaged, Other Veteran-Owned Small Business Concern"},
    {"9", "M", "Small Disadvantaged Business Concern"},
    {"A", "N", "Woman-Owned, Service-Disabled Veteran-Owned Small Business Concern"},
    {"B", "P", "Minority Institution"},
    {"C", "R", "Service-Disabled Veteran-Owned Small Business Concern"},
    {"D", "T", "Veteran-Owned Small Business Concern"},
    {"E", "U", "Woman-Owned Small Disadvantaged Business Concern"},
    {"F", "V", "Woman-Owned, Other Veteran-Owned Small Business Concern"},
    {"G", "W", "Woman-owned Small Business Concern"},
    {"H", "X", "Intragovernmental"},
    {"I", "Y", "Woman-Owned, Small Disadvantaged, Service-Disabled Veteran-Owned Small Business Concern"},
    {"J", "Z", "Woman-Owned, Small Disadvantaged, Other Veteran-Owned Small Business Concern"},
};

const WordTable<QString> products_offered{
    {"", "Not Applicable"},
    {"1", "Exact Product"},
    {"2", "Alternate Product"},
    {"3", "Superseding P/N - Administrative P/N Change Only"},
    {"4", "Superseding P/N - Minor Change / No Change in Configuration"},
    {"5", "Previously Approved Product"},
    {"6", "CAGE & P/N Correction - CAGE code in Error/Same Corp., Different Division"},
    {"7", "CAGE & P/N Correction - CAGE code in Error/Sold to Different Corp"},
    {"8", "CAGE & P/N Correction - Part Number not Recognized"},
    {"9", "CAGE & P/N Correction - Obsolete Part Number"},
    {"A", "CAGE & P/N Correction - Other"},
};

const WordTable<QString> purchase_types{
    {"P", "Part/Numbered Purchase"},
    {"D", "I/A/W Specification/Standard/Drawing Purchase"},
    {"B", "Source Controlled Purchase"},
    {"Q", "Qualified Products List (QPL) Item"},
    {"N", "Non-NSN Item"},
    {"S", "Service Material Item"},
};

// The member pointer chooses the column to search, so one lookup serves both codes and
// descriptions. Trailing blanks are ignored, but letter case counts.
const BusinessType& business_type_with(QString BusinessType::*member, const QString& text)
{
    const auto found = std::ranges::find(business_types, trim_right(text), member);
    return found == std::end(business_types) ? business_types[0] : *found;
}

// Only the old letters are rewritten. "S" with both flags set gives "E", whose agency letter is
// "U"; with neither flag it gives "2". Any other value passes through and the flags have no
// effect.
QString business_type_code(const QString& stored, bool disadvantaged, bool woman_owned)
{
    if (stored == "L")
        return "1";
    if (stored != "S" && stored != "M")
        return stored;
    if (disadvantaged)
        return woman_owned ? "E" : "9";
    return woman_owned ? "G" : "2";
}

QString quality_code(const QString& system)
{
    if (system == "ISO 9002 Certified (I2)" || system == "ISO 9001:2000 tailored")
        return "6";
    if (system == "ISO 9001 Certified (I1)" || system == "ISO 9001:2000")
        return "7";
    if (system.isEmpty() || upper(system).contains("NA") || upper(system).contains("NOT APPLICABLE"))
        return "1";
    // Any other system that is named counts as an equivalent.
    return "2";
}

} // namespace

QStringList business_type_descriptions()
{
    QStringList descriptions;
    for (const BusinessType& type : business_types)
        descriptions << type.description;
    return descriptions;
}

QString bizsiz_qtb_to_bizsiz_dscp(
    const QString& stored, bool disadvantaged, bool woman_owned, bool description_wanted)
{
    const QString code = business_type_code(trim_right(stored), disadvantaged, woman_owned);
    const BusinessType& type = business_type_with(&BusinessType::code, code);
    return description_wanted ? type.description : type.agency_letter;
}

QString bizsiz_dscp_to_bizsiz_code(const QString& description)
{
    return business_type_with(&BusinessType::description, description).code;
}

QStringList product_offered_descriptions()
{
    return products_offered.texts();
}

QString procod_to_desc(const QString& code)
{
    return products_offered.text(trim_right(code));
}

// An unknown description and "Not Applicable" both give the empty code, so a caller cannot tell
// them apart by the result.
QString desc_to_procod(const QString& description)
{
    return products_offered.find(trim_right(description)).value_or("");
}

QString idsind_to_code_meaning(const QString& indicator)
{
    const QString meaning = purchase_types.text(trim_right(indicator));
    return meaning.isEmpty() ? "Unknown DLA Purchase Type" : meaning;
}

bool is_bought_by_part_number(const QString& indicator)
{
    // The letter is compared as it stands, so it must come without trailing blanks.
    return indicator == "P" || indicator == "B" || indicator == "N";
}

QString hlqs_to_dibbs2_hlqcod(const QString& system, const QString& indicator)
{
    const QString code = quality_code(trim_right(system));
    // Only code "6" can fall short: "ISO 9001:2000 tailored" gives "1" when the indicator is "7"
    // and stays "6" otherwise. An equivalent stays "2" either way.
    const bool falls_short = code == "6" && trim_right(indicator) == "7";
    return falls_short ? "1" : code;
}

int idpo_qtb_to_mfg_dealer_code(const QString& stored)
{
    // Text that does not start with a digit converts to 0, which is how "YI" and "NI" end up
    // there. A first digit above 4, as in "7 ", also gives 0.
    const int choice = stored.left(1).toInt();
    return choice <= 4 ? choice : 0;
}

QString mfg_dealer_code_to_idpo_qtb(int choice)
{
    // The stored form is a digit and a blank: 2 becomes "2 ", and idpo_qtb_to_mfg_dealer_code
    // reads the first character back. Of a longer number only the last digit survives.
    return to_text(choice).right(1) + ' ';
}

} // namespace tw
