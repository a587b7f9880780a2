/*
 * Checks functions that format or judge stock numbers, solicitation numbers and agency codes, with
 * no fixture and no files. Larger sets are tables of input and expected result, in which
 * neighbouring rows often differ in one character or value, so a failing row points to the rule
 * that broke. Only the agency test chains two functions, handing the result of adj_agc to
 * agency_to_web_host.
 */
#include "support/testing.h"
#include "viewer/agencies.h"
#include "viewer/idpo_rules.h"
#include "viewer/solicitation_numbers.h"
#include "viewer/stock_numbers.h"

namespace tw::test {

TEST(StockNumbers, WhateverIsTypedBecomesSixteenCharacters)
{
    // Blanks, hyphens and slashes are dropped, letters become capitals, and the last 13 characters
    // count. Nine digits get four zeros in front; of fifteen, the first two fall away.
    EXPECT_EQ(string_to_nsn(""), "0000-00-000-0000");
    EXPECT_EQ(string_to_nsn("012345678"), "0000-01-234-5678");
    EXPECT_EQ(string_to_nsn(" 5305 01/pad-5678 "), "5305-01-PAD-5678");
    EXPECT_EQ(string_to_nsn("995305012345678"), "5305-01-234-5678");
}

TEST(StockNumbers, AllNinesIsPartOfAnNsnButNoNiin)
{
    // PAF passes and PAG does not, so the last letter alone decides there. The row ending in a
    // line break guards against a pattern closed with "$", which in Perl-style patterns also
    // matches before a final line break.
    const struct {
        QString niin;
        bool in_an_nsn, alone;
    } cases[] = {
        {"01-234-5678", true, true},
        {"01-PAF-5678", true, true},
        {"99-999-9999", true, false},
        {"00-000-0000", false, false},
        {"01-PAG-5678", false, false},
        {"0A-234-5678", false, false},
        {"01-234-5678 ", false, false},
        {"01-234-5678\n", false, false},
    };
    for (const auto& [niin, in_an_nsn, alone] : cases) {
        EXPECT_EQ(is_nsn("5305-" + niin), in_an_nsn) << qPrintable(niin);
        EXPECT_EQ(is_niin(niin), alone) << qPrintable(niin);
    }
    EXPECT_FALSE(is_nsn("530A-01-234-5678"));
}

TEST(SolicitationNumbers, HyphensGoInTheirPlaces)
{
    // Twelve characters are too few, and the answer is a single blank, not an empty text. Hyphens
    // already present are taken out and set anew, so the "01" in the last line joins the final
    // group.
    EXPECT_EQ(hyphenate_soliciatation_no("SPM7M126T123"), " ");
    EXPECT_EQ(hyphenate_soliciatation_no("SPM7M126T1234       "), "SPM7M1-26-T-1234");
    EXPECT_EQ(hyphenate_soliciatation_no("SPM7M1-26-T-1234-01"), "SPM7M1-26-T-123401");
}

TEST(SolicitationNumbers, OnlyAHyphenatedBidBoardNumberHasATypeLetter)
{
    for (const char* number : {"SPM7M1-26-T-1234", "spm7M1-26-T-1234", "SPRAL1-26-T-1234A"})
        EXPECT_EQ(sol_no_to_dla_type_letter(number), "T") << number;
    // "?" answers whatever does not fit: no hyphens, a letter in the year, another prefix, or a
    // blank at the end. Small "spm" passes above, but small "spe" does not.
    for (const char* number :
        {"SPM7M126T1234", "SPM7M1-2X-T-1234", "ABC7M1-26-T-1234", "spe7M1-26-T-1234", "SPM7M1-26-T-1234 "})
        EXPECT_EQ(sol_no_to_dla_type_letter(number), "?") << number;
}

TEST(Agencies, OldCodesLeadToTheirCentreAndItsHost)
{
    EXPECT_EQ(agency_to_web_host(adj_agc(" S9G ")), "ProGate");
    EXPECT_EQ(agency_to_web_host(adj_agc("DCSC")), "DIBBS");
    EXPECT_EQ(agency_to_web_host("DIBBS2  "), "DIBBS2");
    // An unknown code gives an empty host, not a default one.
    EXPECT_EQ(agency_to_web_host("DIBBS"), "");
    EXPECT_EQ(adj_agc("DSCP"), "DISC");
}

TEST(IdpoRules, EachAgencyHasItsOwnSigns)
{
    // The request R206001 counts for DSCR and R216001 does not; for DIBBS2 the ending A001 counts
    // and 0001 does not. The last row shows that empty values give false.
    const struct {
        QString agency, sol_no, request;
        int quantity;
        bool is_idpo;
    } cases[] = {
        {"DESC", "SP0920-26-T-0001", "IQC26001", 1, true},
        {"DSCC", "SP0920-26-T-0001", "IQC26001", 2, false},
        {"DCSC", "SP0920-26-T-0001", "IQC26001", 1, false},
        {"DSCR", "SP0440-26-T-0001", "GQC26001", 1, true},
        {"DSCR", "SP0440-26-T-0001", "R206001", 500, true},
        {"DSCR", "SP0440-26-T-0001", "R216001", 500, false},
        {"DISC", "SP0540-26-T-0001", "IQI26001", 1, true},
        {"DISC", "SP0599-26-U-0001", "YPI26001", 9, true},
        {"DIBBS2", "SPE7M1-26-U-A001", "0012345", 9, true},
        {"DIBBS2", "SPE7M1-26-U-0001", "0012345", 9, false},
        {"DSCC", "SP0700-26-R-0001", "", 9, true},
        {"DSCC", "SP0700-26-R-0001", "YPC26001", 9, false},
        {"DSCC", "SP0700-26-T-0001", "", 9, false},
        {"", "", "", 0, false},
    };
    for (const auto& [agency, sol_no, request, quantity, is_idpo] : cases) {
        EXPECT_EQ(sol_parms_to_idpo_flag(agency, sol_no, request, quantity), is_idpo)
            << qPrintable(agency + ' ' + sol_no + ' ' + request);
    }
}

} // namespace tw::test
