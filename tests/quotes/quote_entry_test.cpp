/*
 * Follows a quotation from a notice's item through the work row into the line and file tables. The
 * work row is built from the item and from an earlier line, edited, and then saved either over an
 * open line or as a new one. Saving also maintains a default line, from which later quotes take
 * the quoter's own data. Line numbers count up across a test, and the default line is normally
 * number 1, so the first item's line is number 2.
 */
#include "platform/base/files.h"
#include "quotes/quote_store.h"
#include "support/program/quoting.h"

namespace tw::test {

using testing::ElementsAre;
using QuoteEntry = Quoting;

// Line, file, item and price, in that order. A row with 0 for both file and item is the default
// line.
const QString line_keys = "idnqtb_qtb idnqta_qtb trn_id_qtb up1_qtb";
const QString reminder = "msgcod_qb2 msgtxt_qb2";

TEST_F(QuoteEntry, TheFirstQuoteStartsFromFixedValuesAndBecomesTheDefault)
{
    add_item(71);
    const Table row = sol_row_to_qb2_tab(false, notice).qb2_tab;
    EXPECT_EQ(columns(row, "systat_qb2 idnsrc_qb2 estval_qb2 sol_ui_qb2 bqs_ok_qb2 defalt_qb2"),
        "1st use|0|250|EA|no|no");
    EXPECT_EQ(columns(row, "bidtyp_qtb trmdes_qtb orgtyp_qtb newprt_qtb cuntor_qtb"),
        "1|Net 30 days|PM|T|United States of America");
    EXPECT_EQ(columns(row, "trnref_qtb pn_qtb duedte_qtb qty1_qtb"), "101-417|PN-71|03/30/26|100");
    EXPECT_EQ(columns(row, reminder), "0|Add a quotation.");

    EXPECT_THAT(quote({{"up1_qtb", 2.5_dec}}), completes(0, "New quote has been added."));
    // The tables are read after a restart, so the values must have been stored and not just held
    // in memory.
    ASSERT_TRUE(restart());
    EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab, line_keys), ElementsAre("1|0|0|2.5", "2|1|71|2.5"));
    // The file counts one quote although two lines were written, because the default line belongs
    // to no file.
    EXPECT_THAT(columns_of_rows(pub.pub_qta_tab, "qotref_qta stades_qta qtbcnt_qta"),
        ElementsAre("1ABC2-1|adding quotes|1"));
}

TEST_F(QuoteEntry, TheNextItemInheritsTheQuoterButNothingOfTheLastItem)
{
    add_item(71);
    ASSERT_TRUE(quote({{"sname_qtb", "Acme"}, {"up1_qtb", 2.5_dec}, {"qty2_qtb", 200}, {"hazard_qtb", true},
        {"gennte_qtb", "Note"}, {"pkgnte_qtb", "Crate"}, {"cuntor_qtb", "Spain"}}));
    add_item(72, {{"qty", 7}, {"est_value", 99999999999.00_dec}});
    ASSERT_TRUE(quote({{"trmdes_qtb", "Net 10 days"}}));

    EXPECT_EQ(columns(line(3),
                  "sname_qtb pn_qtb qty1_qtb up1_qtb qty2_qtb hazard_qtb gennte_qtb pkgnte_qtb cuntor_qtb"),
        "Acme|PN-72|7|0|0|F|||United States of America");
    EXPECT_EQ(line(1).text("trmdes_qtb"), "Net 30 days");

    // Saving once more updates the same line, so the file still counts 2 quotes. Only now do the
    // new terms reach the default line, which keeps its zero keys.
    ASSERT_TRUE(quote({{"defalt_qb2", "yes"}}));
    EXPECT_EQ(columns(line(1), "idnqta_qtb trn_id_qtb trmdes_qtb"), "0|0|Net 10 days");
    EXPECT_EQ(quote_file(1).integer("qtbcnt_qta"), 2);
}

TEST_F(QuoteEntry, AnOpenLineIsUpdatedAndACompletedOneIsQuotedAnew)
{
    TestClock clock;
    add_item(71);
    ASSERT_TRUE(quote({{"up1_qtb", 1}}));
    const QDateTime stored = now();
    clock.advance(std::chrono::hours(1));

    EXPECT_EQ(columns(sol_row_to_qb2_tab(false, notice).qb2_tab, reminder), "0|Update a quotation.");
    EXPECT_THAT(
        quote({{"up1_qtb", 2}, {"qty_ui_qtb", "BX"}, {"gennte_qtb", " Note  "}, {"nsn_qtb", "other"}}),
        completes(0, "Quote has been updated."));
    // The note loses its trailing blanks but keeps the leading one, and the edit to the stock
    // number is dropped in favour of the item's own.
    EXPECT_EQ(columns(line(2), "qty_ui_qtb gennte_qtb nsn_qtb"), "BX| Note|5305-01-234-5678");
    // The clock was moved on by an hour, so a time of entry rewritten by the update would show
    // here.
    EXPECT_EQ(line(2).time("adtime_qtb"), stored);

    closeqta(1);
    mark_quote_file_sent(1, QuoteFileStatus::ftped);
    EXPECT_EQ(columns(sol_row_to_qb2_tab(false, notice).qb2_tab, reminder), "0|Update and add a quotation.");
    EXPECT_THAT(quote({{"up1_qtb", 3}}), completes(0, "Quote has been added to a new batch."));
    EXPECT_EQ(columns(line(3), "qty_ui_qtb done_qtb sent_qtb"), "BX|F|F");

    // The quote-file screen may ask for the older line.
    pub.pub_qtb_tab.go_to(line(2));
    ASSERT_TRUE(quote({}, true));
    EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab, line_keys),
        ElementsAre("1|0|0|1", "2|1|71|2", "3|2|71|3", "4|2|71|2"));
    ASSERT_TRUE(get_qtb(71));
    EXPECT_EQ(pub.pub_qtb_tab.integer("idnqtb_qtb"), 4);
}

TEST_F(QuoteEntry, AnUpdateWithoutADefaultLineCreatesOne)
{
    add_item(71);
    ASSERT_TRUE(quote({{"up1_qtb", 1}}));
    add_item(72);
    ASSERT_TRUE(quote({{"up1_qtb", 2}}));
    line(1).mark_deleted();

    notice.items.go_top();
    ASSERT_TRUE(quote({{"up1_qtb", 3}}));
    // The new default line takes number 1 again, not the next free 4, and holds the values of the
    // quote just saved.
    EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab, line_keys), ElementsAre("2|1|71|3", "3|1|72|2", "1|0|0|3"));
}

TEST_F(QuoteEntry, HeadingsFollowTheStoredQuantities)
{
    add_item(71);
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "|"}, {200, 0, "Alt|"}, {200, 300, "Alt|Alt2"}, {200, 2, "Alt|FAT"}, {0, 2, "|FAT"}};
    for (const auto& [second, third, headings] : cases) {
        // Both quantities are set in every round, because the rounds update the same stored line
        // and would otherwise inherit from the one before.
        ASSERT_TRUE(quote({{"qty2_qtb", second}, {"qty3_qtb", third}}));
        EXPECT_EQ(columns(sol_row_to_qb2_tab(false, notice).qb2_tab, "qty2hd_qb2 qty3hd_qb2"), headings);
    }
}

TEST_F(QuoteEntry, WhatIsNotSavedStoresNothingAndLeavesNoFiles)
{
    EXPECT_THAT(quote(), completes(1, "No item was chosen to quote."));

    add_item(71);
    EXPECT_THAT(quote({{"idnsrc_qb2", 9}}), completes(1, "Unable to locate quote. Identity is 9."));

    QuoteWork still_held;
    twx_client_quot = [&](QuoteWork& work) {
        // Holding a copy of the work keeps it alive after the cancelled quote, so the empty folder
        // below shows that the temporary files do not wait for the last copy to go.
        still_held = work;
        return fail("Quote process cancelled.");
    };
    EXPECT_THAT(quote_item_function(false, notice), completes(1, "Quote process cancelled."));
    EXPECT_TRUE(pub.pub_qtb_tab.is_empty());
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());
}

TEST_F(QuoteEntry, ALineThatIsRefusedTakesItsFileAndTheDefaultLineBack)
{
    // The unique tag makes the table refuse a line in the middle of the save. What was stored up
    // to then, the file record included, must be taken back, or a later quote would find half a
    // quotation.
    pub.pub_qtb_tab.add_tag({.name = "pn_qtb", .unique = true});
    add_item(71);
    EXPECT_FALSE(quote());
    EXPECT_TRUE(pub.pub_qta_tab.is_empty());
    EXPECT_TRUE(pub.pub_qtb_tab.is_empty());
}

TEST_F(QuoteEntry, AMissingDecodeTableMeansNoReasons)
{
    add_item(71);
    EXPECT_FALSE(sol_row_to_qb2_tab(false, notice).view_371.is_empty());
    pub.pub_dec_tab.close();
    // The reasons are looked up in the decode table. When it is closed the view is just empty, and
    // the quote can still be started.
    EXPECT_TRUE(sol_row_to_qb2_tab(false, notice).view_371.is_empty());
}

} // namespace tw::test
