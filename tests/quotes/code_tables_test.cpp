/*
 * Checks the lookups that translate quotation codes into texts and back, and those that work out
 * defaults of origin, a state or a kind of contract line from what was entered. The tests share no
 * fixture and no stored data, so they can run in any order. Those with several cases walk a local
 * table and join several answers into one string, so a failure shows a whole case at once.
 */
#include "quotes/buy_american.h"
#include "quotes/code_tables.h"
#include "quotes/contract_lines.h"
#include "quotes/ship_from.h"
#include "support/testing.h"

namespace tw::test {

TEST(CodeTables, BusinessTypesComeBackAndOldSizeLettersAreUnderstood)
{
    // Each offered description must survive the way to its code and back, even with all three
    // flags set.
    for (const QString& description : business_type_descriptions())
        EXPECT_EQ(bizsiz_qtb_to_bizsiz_dscp(bizsiz_dscp_to_bizsiz_code(description), true, true, true),
            description);
    EXPECT_EQ(bizsiz_dscp_to_bizsiz_code("Intragovernmental"), "H");
    EXPECT_EQ(bizsiz_dscp_to_bizsiz_code("X/Intragovernmental"), "1");

    // The first two flags pick the meaning of an old size letter: S gives U with both, but M with
    // only the first. The last flag picks the form of the answer, a code letter when false and a
    // description when true.
    EXPECT_EQ(bizsiz_qtb_to_bizsiz_dscp("S", true, true, false), "U");
    EXPECT_EQ(bizsiz_qtb_to_bizsiz_dscp("S", true, false, false), "M");
    EXPECT_EQ(bizsiz_qtb_to_bizsiz_dscp("M", false, true, false), "W");
    EXPECT_EQ(bizsiz_qtb_to_bizsiz_dscp("M", false, false, true), "Small Business Concern");
    EXPECT_EQ(bizsiz_qtb_to_bizsiz_dscp("L", true, true, false), "A");
    EXPECT_EQ(bizsiz_qtb_to_bizsiz_dscp("", false, false, true), "Large Business");
}

TEST(CodeTables, UnknownCodesFallToTheirDefaults)
{
    EXPECT_EQ(procod_to_desc(" "), "Not Applicable");
    EXPECT_EQ(procod_to_desc("B"), "");
    EXPECT_EQ(desc_to_procod("CAGE & P/N Correction - Other"), "A");
    EXPECT_EQ(desc_to_procod("exact product"), "");
    EXPECT_EQ(idsind_to_code_meaning(""), "Unknown DLA Purchase Type");
    // A code without a number of its own gives 0, and so does the digit 5 followed by a blank.
    EXPECT_EQ(idpo_qtb_to_mfg_dealer_code("YI"), 0);
    EXPECT_EQ(idpo_qtb_to_mfg_dealer_code("5 "), 0);
    EXPECT_EQ(idpo_qtb_to_mfg_dealer_code(mfg_dealer_code_to_idpo_qtb(4)), 4);
}

TEST(CodeTables, AQualitySystemMustReachWhatIsRequired)
{
    // The codes when nothing, the tailored system, and the full system is required.
    const std::pair<const char*, const char*> cases[] = {{"ISO 9001:2000", "777"},
        {"ISO 9001 Certified (I1)", "777"}, {"ISO 9001:2000 tailored", "661"}, {"Other Equivalent", "222"},
        {"Not Applicable", "111"}, {"", "111"}};
    for (const auto& [system, codes] : cases) {
        // The three answers are joined in the order N, 6, 7. A tailored system gives 661: it is
        // reported as 6 until the full system is required, then as 1.
        EXPECT_EQ(hlqs_to_dibbs2_hlqcod(system, "N") + hlqs_to_dibbs2_hlqcod(system, "6")
                + hlqs_to_dibbs2_hlqcod(system, "7"),
            codes);
    }
}

TEST(BuyAmerican, FlagsAndCountryDecideTheDefaults)
{
    const struct {
        QString busflg, nf1flg, country, answers;
    } cases[] = {
        {"Y", "", domestic_country, "D|||N"},
        {"Y", "Y", "germany", "Q||GE|N"},
        {"I", "", "Mexico", "NQ|Mexico||"},
        {"N", "Y", "Chile", "N||CL|N"},
        {"N", "Y", "Norway", "QE||NO|N"},
        {"N", "Y", "Spain and Portugal", "O|Spain and Portugal||N"},
        {"N", "A", "Canada", "C||CA|N"},
        {"N", "A", "Chile", "O|Chile||N"},
        {"", "", domestic_country, "||US|N"},
        {"", "", "Peru", "||XX|N"},
    };
    for (const auto& [busflg, nf1flg, country, answers] : cases) {
        const OriginAnswers given = busflg_nf1flg_to_defaults(busflg, nf1flg, country);
        // The same country can land in different fields. Chile with the flags N and Y becomes the
        // country code CL, but with N and A it is written out by name. A text naming two countries
        // has no single code, so it is also kept as a name.
        EXPECT_EQ(fmt("%1|%2|%3|%4", given.nf1cod, given.bunfco, given.nf1_cc, given.dferfl), answers);
    }
}

TEST(ShipFrom, FindsTheState)
{
    const std::pair<const char*, const char*> cases[] = {{"Dayton, oh 45402", "OH"}, {"New Haven CT", "CT"},
        {"Ronkonkoma", "NY"}, {"Dayton, Ohio", "OH"}, {"Dock 4, Reno,NV", "NV"}};
    for (const auto& [place, state] : cases)
        EXPECT_EQ(*city_state_string_to_state(place), state) << place;
    // A town alone is not enough, although Ronkonkoma above is known to be in NY. The failure
    // carries code 1 and names the text that could not be read.
    EXPECT_THAT(city_state_string_to_state("Dayton").completion(),
        completes(1, "Unable to parse state code from Dayton."));
    EXPECT_FALSE(city_state_string_to_state("Dayton, O"));
}

TEST(ContractLines, TextAndNumberTellTheKind)
{
    const struct {
        QString text, clin, kind;
    } cases[] = {
        {"5305012345678", "0001", "part|Production Item|5305-01-234-5678"},
        {"5305-01-234-5678", "0001", "part|Production Item|5305-01-234-5678"},
        {"530501234567", "0001", "part|Production Item|"},
        {"0001 S00000052", "9907", "alt|Government FAT|"},
        {"5305012345678", "9907", "alt|Contractor FAT|"},
        {"S00000999", "5001", "alt||"},
        {"S00000999", "0002", "TBD||"},
    };
    for (const auto& [text, clin, kind] : cases) {
        const LineKind found = classify_line(text, clin);
        // The kind depends on text and line number together. Thirteen digits, dashed or not, under
        // 0001 give a part with a dashed stock number. Under 9907 the same digits mean a
        // contractor test and give no number, and twelve digits are too few for one.
        EXPECT_EQ(
            fmt("%1|%2|%3", line_types.text(found.type), altrid_to_altdes(found.altrid), found.nsn), kind);
    }
}

} // namespace tw::test
