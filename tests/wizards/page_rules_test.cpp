/*
 * Tests the newer wizard's rules on a QuoteDraft, without its pages on the screen. Each test
 * prepares a QuoteWork, builds a draft on it and then asks next_page for the order of pages,
 * look_ahead for how far the wizard could jump, or edit_page for the message of one page. Where
 * many cases share one QuoteWork, each gets a new draft, so that answers of one case do not reach
 * the next. Answers get back to the work through save() alone, and to a later work through the
 * database. The tables of answer codes and the colours of the status line are tested here too.
 */
#include "drafting.h"
#include "platform/ui/status_line.h"
#include "wizards/answer_codes.h"
#include "wizards/origin_and_duty.h"
#include "wizards/page_rules.h"
#include "wizards/product_offered.h"

namespace tw::test {

using enum QuotePage;
using testing::ElementsAre;

class PageRules : public Drafting {
protected:
    /// The numbers of the pages met on the way.
    static QString walk(QuoteDraft& draft, WizardPlace& place, int step, int moves)
    {
        QStringList pages;
        while (moves-- > 0) {
            place = next_page(draft, place, step);
            pages << QString::number(static_cast<int>(place.page));
        }
        return pages.join(' ');
    }
};

TEST_F(PageRules, ThePagesComeInTheOrderOfTheStatus)
{
    // The digits are the values of the page enumeration, not positions. At either end a further
    // step stays put, hence 7 7 and 1 1. With lists, 10 and 11 come several times running, as a
    // place is more than its page, and the walk back meets the same places in reverse.
    const struct {
        QString status;
        bool has_lists;
        QString onward, back;
    } cases[] = {
        {"in use", false, "2 3 4 9 5 8 6 7 7", "6 8 5 9 4 3 2 1 1"},
        {"1st use", false, "5 8 6 2 3 4 9 7 7", "9 4 3 2 6 8 5 1 1"},
        {"in use", true, "11 2 10 10 10 3", "10 10 10 2 11 11"},
        {"6/4/01 virgin", true, "11 5 8 6 2 10", "2 6 8 5 11 11"},
    };
    for (const auto& [status, has_lists, onward, back] : cases) {
        QuoteWork work = prepare({{"systat_qb2", status}});
        if (has_lists) {
            add_clauses(work);
            add_idpo_ranges(work);
        }
        QuoteDraft draft(work);
        WizardPlace place = first_place(draft);
        // The expected text also sets the number of moves: one more than its blanks, so nine for
        // '2 3 4 9 5 8 6 7 7'.
        EXPECT_EQ(walk(draft, place, +1, onward.count(' ') + 1), onward);
        EXPECT_EQ(walk(draft, place, -1, back.count(' ') + 1), back);
    }
}

TEST(WizardStatusLine, ShowsACodeOfAHundredOrMoreAsItsColour)
{
    // Negative codes, 0 and 1 to 99 have fixed colours. From 100 on the number is the colour
    // itself, with red in the lowest byte: 100 gives red 100, and 0xFFFF00 gives red 0, green 255
    // and blue 255.
    const std::pair<int, QColor> cases[] = {{0, {192, 192, 192}}, {1, {255, 255, 0}}, {99, {255, 255, 0}},
        {-1, {0, 255, 255}}, {0xFFFF00, {0, 255, 255}}, {100, {100, 0, 0}}};
    for (const auto& [code, colour] : cases)
        EXPECT_EQ(ui::status_colour(ui::StatusColours::by_value, code), colour) << code;
}

TEST(AnswerCodes, EveryDescriptionComesBackAndAnyOtherValueGivesTheDefault)
{
    for (const CodeTable* table : {&translate_orgtyp, &translate_sub_eo, &translate_sub_aa, &translate_adclin,
             &translate_altadr, &translate_chlbor, &translate_idpo}) {
        // The trip starts from the description, the text that the user picks, and must come back
        // to the same text, so no two descriptions of a table may share a code.
        for (const QString& description : table->descriptions())
            EXPECT_EQ(table->description(table->code(description)), description);
    }
    // What a first quote starts from, and what an empty or foreign value becomes.
    EXPECT_EQ(translate_orgtyp.description("PM"), "Corporate entity (not tax exempt)");
    EXPECT_EQ(translate_sub_eo.description("NA"), "not applicable");
    // The default for an unknown code need not be what a first quote starts from: PM gives a
    // corporate entity, an empty value this one.
    EXPECT_EQ(translate_orgtyp.description(""), "Not Applicable, CCR Registered");
    EXPECT_EQ(translate_adclin.description("XX"), "Additional Pricing Applies");
    EXPECT_EQ(translate_sub_aa.code("no previous contract requiring affirmative action"), "NH");
    EXPECT_EQ(translate_adclin.code("no charge"), "AP");
    EXPECT_EQ(translate_adclin.code(""), "AP");
    EXPECT_EQ(translate_idpo.code("IDPO Option Declined"), "NI");
}

TEST_F(PageRules, TheLookAheadStopsAtTheFirstPageThatFails)
{
    // The type says how far Finish may go, and the page is where the wizard would stop. With both
    // the company name and the tax number missing, the answer is 5, the earlier of the pages
    // concerned. A type of none goes with page 7 here, so the page alone does not tell success
    // from refusal.
    const struct {
        Values row;
        FastForward type;
        int page;
    } cases[] = {
        {{}, FastForward::finish, 7},
        {{{"sname_qtb", ""}, {"staxid_qtb", ""}}, FastForward::ffwd, 5},
        {{{"valday_qtb", 0}}, FastForward::none, 7},
        {{{"systat_qb2", "1st use"}}, FastForward::none, 7},
        {{{"systat_qb2", "6/4/01 virgin"}}, FastForward::none, 7},
    };
    for (const auto& [row, type, page] : cases) {
        QuoteWork work = prepare(row);
        add_clauses(work);
        QuoteDraft draft(work);
        // An unchanged draft cannot be finished, however complete it is; the flag below lifts that
        // bar, so that the pages themselves decide.
        EXPECT_FALSE(look_ahead(draft, {}).can_finish());
        draft.quote_changed = true;
        EXPECT_EQ(look_ahead(draft, {}).fast_forward_type, type);
        EXPECT_EQ(look_ahead(draft, {}).ffwd_page_no, page);
    }
}

TEST_F(PageRules, PriceRows)
{
    // Each row is "quantity|price|delivery".
    const struct {
        // Quantities are whole numbers without commas, and 99999999999 is beyond a 32-bit int. A
        // delivery may be 0 or 'as required' in any mixture of capitals, but 007 is refused.
        // Without a FAT quantity the third row must exceed the second. With one it must equal that
        // quantity instead, so 1 is accepted after a first row of 100. A waiver keeps the quantity
        // and wants the price and delivery blank.
        QStringList rows;
        QString message;
        int fat_quantity = 0;
        bool is_waived = false;
    } cases[] = {
        {{"100|2.5|0", "100|2.4|", "200|2|30"}, ""},
        {{"100|2.5|AS REQuired"}, ""},
        {{"1,000|2.5|30"}, "Enter quantity being quoted."},
        {{"100.5|2.5|30"}, "Enter quantity being quoted."},
        {{"99999999999|2.5|30"}, "Enter quantity being quoted."},
        {{"90|2.5|30"}, "The basic quantity being quoted must be 100 for a bid without exception."},
        {{"100|1,250.00|30"}, "Enter the unit price."},
        {{"100|0.0001|30"}, "Enter the unit price."},
        {{"100|10000000|30"}, "Enter the unit price."},
        {{"100|2.5|007"}, "Enter the delivery in days ARO or 'as/req'."},
        {{"100|2.5|"}, "Enter the delivery in days ARO or 'as/req'."},
        {{"100|2.5|30", "many|2|30"}, "Re-enter the second quantity."},
        {{"100|2.5|30", "99|2|30"}, "The second quantity must be greater than the first."},
        {{"100|2.5|30", "200||30"}, "Enter the second unit price."},
        {{"100|2.5|30", "200|2|30 days"}, "Re-enter the second delivery."},
        {{"100|2.5|30", "200|2|30", "150|2|30"}, "The third quantity must be greater than the second."},
        {{"100|2.5|30", "||", "1||30"}, "Enter the FAT unit price.", 1},
        {{"100|2.5|30", "||", "2|500|30"}, "The FAT quantity must be 1.", 1},
        {{"100|2.5|30", "||", "1||"}, "", 1, true},
        {{"100|2.5|30", "||", "1|5|"},
            "The unit price and delivery must be blank when 'FAT waiver' is checked.", 1, true},
    };
    // A basic quantity of 100 is what refuses 90 for a bid without exception.
    QuoteWork work = prepare({{"bqs_ok_qb2", "yes"}, {"basqty_qb2", 100}});
    for (const auto& [rows, message, fat_quantity, is_waived] : cases) {
        QuoteDraft draft(work);
        draft.fat_quantity = fat_quantity;
        draft.prices.fat_waiver = is_waived;
        // Takes the rows from the top and leaves those that a case does not give as the draft has
        // them. The third field, which the user does not type, stays empty.
        for (auto row = draft.prices.begin(); const QString& typed : rows)
            *row++ = {typed.section('|', 0, 0), typed.section('|', 1, 1), {}, typed.section('|', 2, 2)};
        EXPECT_EQ(edit_page(draft, price).text(), message) << rows.join(' ').toStdString();
    }
}

TEST_F(PageRules, Answers)
{
    // An empty message means that the page passes; otherwise the whole text has to match. Codes
    // are put in capitals before they are judged, so 7m0 is reported as 7M0. The validity runs up
    // to 999 days here and refuses a leading zero. The minimum order is read more freely: 1,000 is
    // accepted, and '100 ea' counts as 100, which does not exceed the quoted 100. The tax number
    // 123-45-678 has only 8 digits.
    const struct {
        QuotePage page;
        Values answers;
        QString message;
    } cases[] = {
        {price, {}, "Enter the unit price."},
        {price, {{"bidtyp_qtb", 4}}, ""},
        {details, {{"valday_qtb", "999"}}, ""},
        {details, {{"valday_qtb", "9"}}, "Vaidity must be between 10 and 999 days."},
        {details, {{"valday_qtb", "030"}}, "Vaidity must be between 10 and 999 days."},
        {details, {{"pn_qtb", ""}}, "Please enter the Part/Number."},
        {details, {{"mcage_qtb", "7m0"}}, "The manufacturer's CAGE '7M0' must be 5 characters."},
        {details, {{"pn_qtb", "other"}},
            "CAGE/PN not on approved list. Change 'Part Number Offered' or use an approved CAGE like 7M001 and "
            "P/N 'PN-71'."},
        {details, {{"procod_bcy", "3"}},
            "You have selected an approved Mfg CAGE and P/N. Please change 'Part Number Offered' to Exact Product."},
        {details, {{"procod_bcy", ""}, {"pn_qtb", "X"}},
            "Please select the applicable 'Part Number Offered'."},
        {details, {{"bidtyp_qtb", 2}}, "Alternate bid selected on prior page, but the reason code is blank."},
        {details, {{"shpcty_qtb", ""}, {"fobcod_qtb", "O"}}, "Shipping location required for FOB origin."},
        {details, {{"shpcty_qtb", ""}}, "Please use a two character state code in the shipping location."},
        {details, {{"bidtyp_qtb", 4}, {"mcage_qtb", "1abc2"}},
            "Please change either the manufacturer's CAGE (1ABC2) or the Quoting As 'Dealer' option."},
        {miscellaneous, {{"forign_qtb", true}}, "Foreign item may not have USA country of origin."},
        {miscellaneous, {{"cuntor_qtb", "Chile"}}, "Domestic item must have USA country of origin."},
        {miscellaneous, {{"minqty_bcy", "1,000"}}, ""},
        {miscellaneous, {{"minqty_bcy", "100 ea"}},
            "The minimum order quantity 100 must exceed the quoted quantity 100."},
        {company, {{"scage_qtb", "1ABC23"}}, "Your CAGE code should be 5 characters."},
        {facilities, {{"s3cage_qtb", ""}}, "Packaging inspection CAGE code should be 5 characters."},
        {organization, {{"staxid_qtb", "123-45-678"}, {"hlqs_qtb", "Other Equivalent"}},
            "IQS requires a Taxpayer Id Number (9 digits)."},
        {organization, {{"staxid_qtb", ""}, {"hlqs_qtb", "ISO 9001:2000 tailored"}},
            "Higher-Level quality standard/system 'ISO 9001:2000' OR 'Other Equivalent' is required for bid "
            "without exception."},
        {declarations, {{"qscage_qtb", "123"}}, "Optional QPL Source CAGE should be 5 characters."},
    };
    QuoteWork work = prepare({{"hlqsin_qb2", "7"}});
    add_bid_board(work);
    for (const auto& [page, answers, message] : cases) {
        QuoteDraft draft(work);
        // The arrival comes before the answers of the case, so that nothing it fills in can
        // overwrite them.
        arrive_at(draft, {});
        draft.answers.set(answers);
        EXPECT_EQ(edit_page(draft, page).text(), message);
    }
}

TEST_F(PageRules, OnlyItsOwnPageChangesAPartNumberOrAsksAboutTheApprovedList)
{
    QuoteWork work = prepare();
    add_bid_board(work);
    // With this column blank the product needs the user's consent before the page passes.
    work.c93_tab.set("aprved_c93", "");
    QuoteDraft draft(work);
    // Looking ahead must not disturb the user, so the page simply fails and no question is asked.
    EXPECT_FALSE(edit_page(draft, details, Checking::ahead));
    dialogs.expect("at your own risk?", Answer::no);
    EXPECT_THAT(edit_page(draft, details), completes(1, "Request cancelled."));
    dialogs.expect("at your own risk?", Answer::yes);
    EXPECT_TRUE(edit_page(draft, details));
    // No second question is expected here: the consent is kept in the draft, whereas the earlier
    // refusal was not.
    EXPECT_TRUE(edit_page(draft, details));

    draft.answers.set({{"procod_bcy", "3"}, {"pn_qtb", "ab#1,2"}});
    // The unacceptable characters are found while looking ahead as well, but the part number stays
    // as typed; a real visit to the page is what puts it in capitals and drops the comma and the
    // number sign.
    EXPECT_FALSE(edit_page(draft, details, Checking::ahead));
    EXPECT_EQ(draft.text("pn_qtb"), "ab#1,2");
    EXPECT_EQ(edit_page(draft, details).text(),
        "P/N 'AB#1,2' can't be batch uploaded to DIBBS due to the following 2 'Unacceptable Characters' ',#'. "
        "The P/N has been changed to 'AB12'.");
    // The corrected number AB12 passes, so the same visit repeated gives no further message.
    EXPECT_TRUE(edit_page(draft, details));
}

TEST_F(PageRules, ASourceControlledNoQuoteNeedsNoProductOffered)
{
    QuoteWork work = prepare();
    add_bid_board(work);
    work.qb2_tab.set("idsind_qb2", "B");
    QuoteDraft draft(work);
    draft.answers.set({{"procod_bcy", "3"}, {"pn_qtb", "X"}});
    EXPECT_THAT(edit_page(draft, details).text(), contains("Source Controlled Purchase"));
    // The offending answers are left in place; the change to 'no quote' alone lets the page pass.
    choose_quote_type(draft, BidType::no_quote);
    EXPECT_TRUE(edit_page(draft, details));
}

TEST_F(PageRules, TheQuoteTypeAndTheProductOfferedFollowEachOther)
{
    QuoteWork work = prepare();
    add_bid_board(work);
    // This second source is listed only for an alternate product, so the list of CAGE codes tells
    // which kind of offer is in force.
    work.c93_tab.append({{"cage_c93", "0AAAA"}, {"pn_c93", "ALT-1"}});
    QuoteDraft draft(work);
    EXPECT_THAT(draft.listed_cages, ElementsAre("7M001"));

    // Choosing a product changes the quote type, and below the quote type changes the product.
    // Each function returns a message naming the other change, so the user learns of it.
    EXPECT_THAT(choose_product_offered(draft, "2"), contains("changed to 'Alternate Bid'"));
    EXPECT_EQ(draft.bid_type(), BidType::alternate);
    EXPECT_EQ(draft.text("p0301_qtb"), "PS");
    EXPECT_THAT(draft.listed_cages, ElementsAre("0AAAA", "7M001"));

    EXPECT_THAT(choose_quote_type(draft, BidType::with_exception), contains("changed to 'Exact Product'"));
    EXPECT_THAT(draft.listed_part_numbers, ElementsAre("PN-71"));
}

TEST_F(PageRules, DutyAnswersOutliveTheBidBoardsData)
{
    QuoteWork work = prepare();
    add_bid_board(work);
    QuoteDraft draft(work);
    draft.answers.set({{"forign_qtb", true}, {"cuntor_qtb", "Germany"}});
    // The country was set directly in the answers, so the fields that depend on it are brought
    // into line here.
    cuntor_to_defaults(draft);
    draft.duty = {.entry_requested = true, .supplies_in_us = true};
    // Entry of the duty is requested without an amount, which stops the page until the 1500 is
    // filled in.
    EXPECT_EQ(edit_page(draft, miscellaneous).text(), "Please specify the duty amount paid.");
    draft.duty.amount = 1500;
    draft.save();
    ASSERT_TRUE(qtb_row_to_database(work.qb2_tab));

    // No bid board is added this time, so the duty answers can come only from the stored line.
    // Saving the new draft writes them back to the columns that are read below.
    QuoteWork reopened = prepare();
    QuoteDraft(reopened).save();
    EXPECT_EQ(columns(reopened.qb2_tab, "nf1cod_bcy dferfl_bcy dffsuc_bcy dfrdpc_bcy dfdrpa_bcy"),
        "Q|Y|Y|N|1500.00");
}

TEST_F(PageRules, PriceBreaks)
{
    struct Break {
        int low, high;
        Decimal price;
    };
    // Each break must start above the end of the one before, so 10 after 1 to 10 is refused and 11
    // is accepted. The price has to fall from break to break: an equal price is refused too.
    // Messages count the breaks from 1 and show prices with five decimals.
    const std::pair<std::vector<Break>, QString> cases[] = {
        {{{1, 10, 5}, {11, 20, 4.5_dec}}, ""},
        {{{5, 0, 0}, {1, 10, 5}}, ""},
        {{{10, 5, 5}}, "The low quantity 10 exceeds the high quantity 5."},
        {{{10, 0, 5}}, "The high quantity is missing for Break 1."},
        {{{1, 10, 0}}, "Unit Price is missing for Break 1."},
        {{{0, 10, 5}}, "The low quantity is missing for Break 1."},
        {{{0, 0, 0}, {1, 10, 5}}, "Price break is missing for Break 1."},
        {{{1, 10, 5}, {10, 20, 4}},
            "The low quantity (10) of Break 2 doesn't exceed the high quantity (10) of Break 1."},
        {{{1, 10, 1234.5_dec}, {11, 20, 1234.5_dec}},
            "The unit price (1,234.50000) of Break 2 exceeds the price (1,234.50000) of Break 1."},
    };
    QuoteWork work = prepare();
    add_contract_lines(work);
    for (const auto& [breaks, message] : cases) {
        QuoteDraft draft(work);
        arrive_at(draft, {special_pricing});
        // Every contract line gets a unit price, so that a message can come only from the breaks.
        for (Row line : draft.special.bd6_tab.rows())
            line.set("qtd_up_bd6", 2);
        // The place counts from 0 and moves on with each break, writing over rows that are already
        // in the table.
        for (int place = 0; const auto& [low, high, unit_price] : breaks) {
            draft.special.bd8_tab.row_at(place++).update(
                {{"qtyqlo_bd8", low}, {"qtyqhi_bd8", high}, {"pbk_up_bd8", unit_price}});
        }
        EXPECT_EQ(edit_page(draft, special_pricing).text(), message);
    }
}

} // namespace tw::test
