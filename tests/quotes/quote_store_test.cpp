/*
 * Checks what happens to stored quote lines outside of entry: completing and purging a file, and
 * upgrading a line table of an older layout at program start. The upgrade tests stop the program,
 * put a shorter table in its place and start again, so the conversion runs as part of the start.
 */
#include "platform/base/files.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_store.h"
#include "support/program/quoting.h"

namespace tw::test {

using testing::ElementsAre;

class QuoteStore : public Quoting {
protected:
    static void add_line(int trn_id) { add_quote_line({{"trn_id_qtb", trn_id}, {"scage_qtb", "1ABC2"}}); }

    /// Leaves the program stopped, with a line table of the first `column_count` columns.
    void lay_older_table(int column_count)
    {
        stop();
        Table lines = Table::create(
            folder / "qtb_tab.dbf", {qtb_layout().begin(), qtb_layout().begin() + column_count});
        // The notes cover the three outcomes: only the old marker, the marker with more text, and
        // no marker.
        lines.append(
            {{"idnqtb_qtb", 2}, {"gennte_qtb", "IDPO OK"}, {"ackdes_qtb", " 1234567890123456789012345"}});
        lines.append({{"idnqtb_qtb", 3}, {"gennte_qtb", " IDPO OK rush "}});
        lines.append({{"idnqtb_qtb", 41}, {"gennte_qtb", " plain "}});
    }

    void expect_upgraded_lines()
    {
        // The marker moves out of the note into a column of its own, as YI or NI. The reference is
        // trimmed and cut from 25 digits to 20.
        EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab, "gennte_qtb idpo_qtb qrefno_qtb ackdes_qtb"),
            ElementsAre("|YI|12345678901234567890|", " rush|YI||", "plain|NI||"));
        EXPECT_EQ(line(41).text("cuntor_qtb"), "United States of America");
        EXPECT_FALSE((folder / "qtbcopy.dbf").exists() || (folder / "qtbcopy.fpt").exists());
    }
};

TEST_F(QuoteStore, CompletingAndPurgingTouchOnlyTheirOwnFile)
{
    TestClock clock;
    store_default_line({});
    add_line(71);
    add_line(72);
    closeqta(1);
    add_line(71);
    // File 0 stands for the default line, so completing or purging it must change nothing.
    closeqta(0);
    clock.advance(std::chrono::hours(1));
    closeqta(1);
    EXPECT_THAT(
        columns_of_rows(pub.pub_qtb_tab, "idnqta_qtb done_qtb"), ElementsAre("0|F", "1|T", "1|T", "2|F"));
    // Completing file 1 a second time stamps its lines again, now an hour later.
    EXPECT_EQ(line(2).time("dntime_qtb"), now());
    EXPECT_EQ(quote_file(1).time("sttime_qta"), now());

    purge_quote_file(0);
    purge_quote_file(1);
    EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab, "idnqtb_qtb"), ElementsAre("1", "4"));
    EXPECT_THAT(
        columns_of_rows(pub.pub_qta_tab, "qotref_qta stades_qta"), ElementsAre("1ABC2-2|adding quotes"));
    EXPECT_EQ(pub.pub_qtb_tab.record_count(), 2);
    EXPECT_FALSE(get_qtb(72));
}

TEST_F(QuoteStore, TheOldestLayoutIsUpgradedAtStart)
{
    lay_older_table(84);
    ASSERT_TRUE(restart());
    expect_upgraded_lines();
    add_line(71);
    // Numbering goes on from the highest number, 41, and not from the count of three lines.
    EXPECT_EQ(newest_quote_line(71)->integer("idnqtb_qtb"), 42);
}

TEST_F(QuoteStore, AnUpgradeThatWasCutShortIsFinished)
{
    lay_older_table(96);
    // The leftover copy is not even a readable table, so the upgrade has to replace it.
    write_file(folder / "qtbcopy.dbf", "left by the first attempt");
    ASSERT_TRUE(restart());
    expect_upgraded_lines();
}

} // namespace tw::test
