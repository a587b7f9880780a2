/*
 * Checks how a quote draft reads its working row and writes it back, without opening the wizard.
 * Most of the tests prepare a QuoteWork and build a QuoteDraft over it, which turns stored codes
 * into the answers a user sees. They then change answers or a page's tables and call save, and
 * compare the row's columns after that. The last test works on the clause table directly, with no
 * draft at all.
 */
#include "drafting.h"
#include "wizards/clause_fill_ins.h"
#include "wizards/page_rules.h"

namespace tw::test {

using enum QuotePage;
using testing::ElementsAre;

using QuoteDraftTest = Drafting;

TEST_F(QuoteDraftTest, TheCompanyAndItsDeclarationsGoBackAsCodes)
{
    // The caption and the saved code depend on all three columns together: size S alone saves as
    // 2, but S with both flags set saves as E.
    const struct {
        Values stored;
        QString shown;
        QString saved;
    } cases[] = {
        {{{"bizsiz_qtb", "S"}}, "Small Business Concern", "2"},
        {{{"bizsiz_qtb", "S"}, {"disadv_qtb", true}, {"womown_qtb", true}},
            "Woman-Owned Small Disadvantaged Business Concern", "E|T|T"},
        {{{"bizsiz_qtb", "Z"}}, "Large Business", "1"},
    };
    for (const auto& [stored, shown, saved] : cases) {
        QuoteWork work = prepare(stored);
        QuoteDraft draft(work);
        EXPECT_EQ(draft.text("bizsiz_qtb"), shown);
        draft.save();
        // A case may give just the leading columns: "2" leaves the two flags after it unchecked,
        // while "E|T|T" pins all three.
        EXPECT_TRUE(columns(work.qb2_tab, "bizsiz_qtb disadv_qtb womown_qtb").startsWith(saved))
            << shown.toStdString();
    }

    // Blank answers show each list's fallback, and are stored as its code.
    QuoteWork work =
        prepare({{"orgtyp_qtb", ""}, {"altadr_qtb", ""}, {"chlbor_qtb", ""}, {"hubzsb_qtb", ""}});
    QuoteDraft draft(work);
    EXPECT_EQ(draft.text("orgtyp_qtb"), "Not Applicable, CCR Registered");
    EXPECT_EQ(draft.text("altadr_qtb"), "Do not desire to negotiate alternate wording");
    EXPECT_EQ(draft.text("chlbor_qtb"), "Not aware of any use of Forced or Indentured Child Labor");
    // The lower-case code comes back in capitals, and the name of 50 letters is cut to 40.
    draft.answers.set({{"qmcage_qtb", "ab12c"}, {"hlqs_qtb", ""}, {"sname_qtb", QString(50, 'N')}});
    draft.save();
    // The fourth and last fields are empty because hubzsb_qtb and hlqs_qtb stay blank; not every
    // blank answer gains a code.
    EXPECT_EQ(columns(work.qb2_tab, "orgtyp_qtb altadr_qtb chlbor_qtb hubzsb_qtb qmcage_qtb hlqs_qtb"),
        "NA|B|M||AB12C|");
    EXPECT_EQ(work.qb2_tab.text("sname_qtb"), QString(40, 'N'));
}

TEST_F(QuoteDraftTest, OnlyAFirstQuoteCopiesTheCompanyToItsFacilities)
{
    for (const char* status : {"1st use", "in use"}) {
        // On "1st use" the company replaces even the facility that holds OLD; on "in use" even the
        // blank facilities stay as they were.
        QuoteWork work =
            prepare({{"systat_qb2", status}, {"s1cage_qtb", ""}, {"s2cage_qtb", ""}, {"s3cage_qtb", "OLD"}});
        QuoteDraft draft(work);
        draft.answers.set("scage_qtb", " 1abc2");
        EXPECT_TRUE(edit_page(draft, company));
        draft.save();
        EXPECT_EQ(columns(work.qb2_tab, "s1cage_qtb s3cage_qtb s3name_qtb s3city_qtb shpcty_qtb defalt_qb2"),
            QString(status) == "1st use" ? "1ABC2|1ABC2|12 Mill Road|Dayton, OH|Dayton, OH|yes"
                                         : "|OLD|||Dayton, OH|no")
            << status;
    }
}

TEST_F(QuoteDraftTest, ContractLinesAreOrderedConsolidatedAndPresetFromTheSavedQuote)
{
    QuoteWork work = prepare();
    add_contract_lines(work);
    work.qb2_tab.set("fatqty_qb2", 1);
    {
        // This draft has a block of its own, so it is gone before the second one is built, which
        // then knows only what the work holds.
        QuoteDraft draft(work);
        arrive_at(draft, {special_pricing});
        SpecialPricing& pricing = draft.special;
        EXPECT_THAT(columns_of_rows(pricing.bd6_tab, "lin_no_bd6 seq_no_bd6"),
            ElementsAre("0001|1", "0003|3", "0002|1002"));
        pricing.bd6_tab.go_top();
        pricing.bd6_tab.update({{"qtdqty_bd6", 3}, {"qtd_up_bd6", 2.3456_dec}, {"qtdaro_bd6", 61}});
        pricing.extend_lines();
        // 3 x 2.3456 is 7.0368, rounded to cents.
        EXPECT_EQ(pricing.bd6_tab.number("qtdext_bd6"), 7.04_dec);
        pricing.bd8_tab.row_at(1).update({{"qtyqlo_bd8", 10}, {"qtyqhi_bd8", 19}, {"pbk_up_bd8", 2}});
        pricing.fat_waiver = true;
        draft.save();
    }
    // The first line fills the first price slot and the first-article line the third, whose
    // quantity of 1 follows fatqty_qb2.
    EXPECT_EQ(
        columns(work.qb2_tab, "qty1_qtb up1_qtb aro1_qtb qty3_qtb up3_qtb aro3_qtb"), "3|2.3456|61|1|0|0");
    // Only the first-article lines answer the waiver.
    EXPECT_THAT(work.qb2_tab.text("bd9tab_bcy"), contains("<3></3><4></4><5>40</5>"));
    EXPECT_THAT(work.qb2_tab.text("bd9tab_bcy"), contains("<3>S00000053</3><4>Y</4>"));

    // With this key set the new draft opens consolidated: 0001 and 0003 become the row "All", over
    // their total of 100 and at the price saved for 0001.
    putkey("twx_client_quot_consolidate_clins", "T");
    QuoteDraft reopened(work);
    arrive_at(reopened, {special_pricing});
    // A line's own quantity does not pass for that of all of them.
    EXPECT_THAT(
        columns_of_rows(reopened.special.bd6_tab, "lin_no_bd6 seq_no_bd6 qtdqty_bd6 qtd_up_bd6 shptol_bd6"),
        ElementsAre(
            "All|0|100|2.3456|Distribution Depot, Tracy CA", "0002|1001|1|0|Distribution Depot, Tracy CA"));
    EXPECT_THAT(columns_of_rows(reopened.special.bd8_tab, "qtyqlo_bd8 pbk_up_bd8"),
        ElementsAre("0|0", "10|2", "0|0"));
    EXPECT_TRUE(reopened.special.fat_waiver);
}

TEST_F(QuoteDraftTest, AClauseIsShownAndMadeADefaultOnAllItsBlocksAndFetchedOnce)
{
    QuoteWork work = prepare();
    add_clauses(work);
    Table& blocks = work.cbb_tab;
    blocks.go_to(2);
    EXPECT_EQ(fill_in_block_name(blocks), "FAR 52.219-1 dated 04/01/05 fill-in block 2 of 2");

    // Called from the second block, yet both blocks of the clause get marked; the third row
    // belongs to another clause and stays F.
    show_clause(blocks, true);
    use_clause_as_default(blocks, true);
    const QString file = blocks.text("clsfln_cbb");
    // Without a login the reason stands for the text.
    EXPECT_EQ(clause_text(blocks), "Use the Tarnwick:Demographics form to define your Login & Password.");
    EXPECT_THAT(columns_of_rows(blocks, "scltxt_cbb dfault_cbb"), ElementsAre("T|T", "T|T", "F|F"));

    show_clause(blocks, false);
    blocks.go_to(1);
    show_clause(blocks, true);
    // The same file name, after hiding the clause and showing it again from its other block, means
    // the first file was used again.
    EXPECT_EQ(blocks.text("clsfln_cbb"), file);
    EXPECT_THAT(columns_of_rows(blocks, "scltxt_cbb clsfln_cbb"),
        ElementsAre(fmt("T|%1", file), fmt("T|%1", file), "F|"));
}

} // namespace tw::test
