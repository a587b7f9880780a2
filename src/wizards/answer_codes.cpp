/*
 * Translates between short codes and descriptions by searching small constant tables from the top.
 * A text that a table lacks falls back to the table's default, and the order of the rows is the
 * order that descriptions() hands out.
 */
#include "wizards/answer_codes.h"

namespace tw {

QString CodeTable::description(const QString& code) const
{
    // An unknown code is looked up again as default_code, so each table must hold a row for its
    // own default, or the call would never end. For "XX", translate_orgtyp gives "Not Applicable,
    // CCR Registered".
    const auto found = std::ranges::find(entries, code, &Entry::code);
    return found == entries.end() ? description(default_code) : found->description;
}

QString CodeTable::code(const QString& description) const
{
    // The first matching row wins, so descriptions must stay unique within a table for a code to
    // survive the way there and back.
    const auto found = std::ranges::find(entries, description, &Entry::description);
    return found == entries.end() ? default_code : found->code;
}

QStringList CodeTable::descriptions() const
{
    QStringList all;
    for (const Entry& entry : entries)
        all << entry.description;
    return all;
}

// The header's extern declarations give these constants external linkage. They are built during
// static initialisation, so another file's static initialiser must not rely on them.
const CodeTable translate_orgtyp{"NA",
    {
        {"PM", "Corporate entity (not tax exempt)"},
        {"OE", "Corporate entity (tax exempt)"},
        {"SP", "Sole proprietorship"},
        {"PA", "Partnership"},
        {"GE", "Government entity"},
        {"FG", "Foreign Government"},
        {"WE", "International organization"},
        {"NA", "Not Applicable, CCR Registered"},
    }};

const CodeTable translate_sub_eo{"NA",
    {
        {"Y4", "filed all required compliance reports"},
        {"Y5", "not filed all required compliance reports"},
        {"N4", "no previous contract requiring compliance reports"},
        {"NA", "not applicable"},
    }};

const CodeTable translate_sub_aa{"NA",
    {
        {"Y6", "has required affirmative action programs"},
        {"N6", "does not have required affirmative action programs"},
        {"NH", "no previous contract requiring affirmative action"},
        {"NA", "not applicable"},
    }};

// This table has no neutral row: an unknown or empty code reads as "Additional Pricing Applies".
const CodeTable translate_adclin{"AP",
    {
        {"AP", "Additional Pricing Applies"},
        {"NSP", "Not Separately Priced"},
        {"NC", "No Charge"},
    }};

const CodeTable translate_altadr{"B",
    {
        {"A", "Agree to Use Alternative Disputes Resolution"},
        {"B", "Do not desire to negotiate alternate wording"},
    }};

const CodeTable translate_chlbor{"M",
    {
        {"Y", "Will not supply any product Produced by Forced Child Labor"},
        {"M", "Not aware of any use of Forced or Indentured Child Labor"},
    }};

// The second letter separates two pairs of answers: "YI" and "YO" both accept, but with different
// descriptions.
const CodeTable translate_idpo{"NA",
    {
        {"YI", "IDPO Option Accepted"},
        {"NI", "IDPO Option Declined"},
        {"YO", "Option Accepted"},
        {"NO", "Option Declined"},
        {"NA", "Not Applicable"},
    }};

} // namespace tw
