/*
 * Checks how a quote is prepared from a notice and from what the bid board answers. The sandbox
 * plays the web server: reply puts a prepared table behind one script, prepare() runs the code
 * under test on the fixture's notice, and the tests compare columns of the resulting work tables
 * and the requests that were sent. Replies stay in place until replaced, so one test can go
 * through several answers in turn. Other cases turn the internet off, stop the server, or let it
 * answer from its own samples.
 */
#include "quotes/bid_board.h"
#include "quotes/work_tables.h"
#include "support/locations.h"
#include "support/program/quoting.h"
#include "support/program/sandbox.h"

namespace tw::test {

using testing::ElementsAre;

class BidBoard : public Quoting {
protected:
    BidBoard()
    {
        sandbox.store_settings();
        putkey("check_internet_enabled", "yes");
        add_item(71, {{"agency", "DESC"}});
    }

    /// Has the script answer with a table, written as the sandbox's `view_out.table` takes it.
    void reply(const QString& script, const QString& table)
    {
        // The table argument is Python source that is pasted into the call, so its quotes and
        // brackets must be valid Python. LINES and SOURCES are imported for use in it.
        const QString code =
            "import sys; sys.path.insert(0, sys.argv[1]); from sandbox.view_out import table\n"
            "from sandbox.maker.bid_board_data import LINES, SOURCES\n"
            "print(table(%1).decode(), end='')";
        sandbox.serve(
            "Queries/" + script + ".asp", python(fmt(code, table), {source_folder().text()}).toLatin1());
    }

    /// Each line is: revision, CLIN, text, quantity, FOB code, and the end of its first price break.
    void reply_with_lines(const QString& lines)
    {
        const QString names = "'rev_no_j30 solino_j28 nsn_pn_j28 qtyqot_j28 fobcod_j28 qtyhi1_j28'.split()";
        // Each tuple is paired with the six column names by position, so the order of values in a
        // line matters.
        reply("sol_no_to_j28_view", fmt("LINES, [dict(zip(%1, line)) for line in [%2]]", names, lines));
    }

    QuoteWork prepare() { return sol_row_to_qb2_tab(false, notice); }
    QString reminder() { return columns(prepare().qb2_tab, "msgcod_qb2 msgtxt_qb2 qty1_qtb"); }

    Sandbox sandbox{{"web"}};
};

TEST_F(BidBoard, TheNewestRevisionGivesTheItemsLinesAndBreaks)
{
    reply_with_lines(R"((1, '0001', '5305012345678', 500, 'D', 1),
                        (2, '0001', '5305019999990', 33, 'D', 2),
                        (2, '0002', '5305012345678', 60, 'D', 9),
                        (2, '0003', '5305-01-234-5678', 30, 'O', 4),
                        (2, '0004', 'S00000999', 5, 'D', 5),
                        (2, '9906', '5305012345678', 10, 'D', 6))");
    notice.destinations.append({{"trn_id_a14", 70}, {"itemno_dst", "0002"}, {"add1_dst", "Another item's"}});
    notice.destinations.append({{"trn_id_a14", 71}, {"itemno_dst", "0002"}, {"add1_dst", "Tracy"}});
    notice.destinations.append({{"trn_id_a14", 71}, {"itemno_dst", "0002"}, {"add1_dst", "Later"}});

    const QuoteWork work = prepare();
    EXPECT_EQ(columns(work.qb2_tab, "qty1_qtb qty2_qtb qty3_qtb qty2hd_qb2 qty3hd_qb2 bqs_ok_qb2 fobcod_qb2"),
        "90|0|10||FAT|yes|O");
    EXPECT_EQ(columns(work.qb2_tab, "msgcod_qb2 msgtxt_qb2"), "1|First Article Test quantity is 10");
    EXPECT_THAT(columns_of_rows(work.bd5_tab, "lin_no_bd5 ltitle_bd5 reqqty_bd5 shptol_bd5"),
        ElementsAre("0002|Production Item|60|Tracy", "0003|Production Item|30|", "9906|Government FAT|10|"));
    EXPECT_EQ(work.bd7_tab.count(), 6);
    EXPECT_EQ(columns(work.bd7_tab, "ptitle_bd7 qty_hi_bd7"), "Quantity Price Break 1|9");

    EXPECT_THAT(sandbox.requests(),
        ElementsAre(contains("&sol_no=SPE4A626T0001"), contains("&sol_no=SPE4A6-26-T-0001")));
}

TEST_F(BidBoard, TheReminderSaysWhatTheBoardGave)
{
    // The notice itself asks for 100, so this answer agrees with it and the reminder has code 0.
    // The next answer differs, and its 1200 replaces the quantity.
    reply_with_lines("(0, '0001', '5305012345678', 100, 'D', 0)");
    EXPECT_EQ(reminder(), "0|DIBBS solicitation downloaded from Tarnwick Corp Server.|100");
    reply_with_lines("(0, '0001', '5305012345678', 1200, 'D', 0)");
    EXPECT_EQ(reminder(), "1|Please quote solicitation quantity of 1200, not 100.|1200");
    // No line matches the item's stock number, so the notice's own 100 stays.
    reply_with_lines("(0, '0001', '5305019999990', 100, 'D', 0)");
    EXPECT_EQ(reminder(), "1|DIBBS quote template is unavailable.|100");

    reply("sol_no_to_j28_view", "{'rev_no_j30': 'I'}, [[0]]");
    EXPECT_EQ(columns(prepare().qb2_tab, "msgcod_qb2 bqs_ok_qb2 qty1_qtb"), "1|no|100");
    // The server's message contains %1 on purpose: it must reach the reminder unchanged and not be
    // filled in as a pattern.
    reply("sol_no_to_j28_view", "LINES, [], 1, 'Closed for 100%1 of today.'");
    EXPECT_EQ(reminder(), "1|Closed for 100%1 of today.|100");

    // Taken before the switch is turned off, so the comparison below shows that the disabled case
    // sends nothing.
    const QStringList requests = sandbox.requests();
    putkey("check_internet_enabled", "no");
    EXPECT_EQ(reminder(), "1|Internet access disabled for a DIBBS solicitation.|100");
    EXPECT_EQ(sandbox.requests(), requests);
}

TEST_F(BidBoard, TheNoticesApprovalsCountOnlyWhenTheAgencyNamesNone)
{
    notice.part_numbers.append(
        {{"trn_id_a15", 71}, {"mcage", "7M001"}, {"part_no", "PN-71"}, {"aprved_a15", "A"}});
    notice.part_numbers.append(
        {{"trn_id_a15", 71}, {"mcage", "7M002"}, {"part_no", "X"}, {"aprved_a15", "A"}});
    // Number 710 begins with 71 but is another item, so its part must not turn up in either
    // result.
    notice.part_numbers.append({{"trn_id_a15", 710}, {"mcage", "7M003"}, {"part_no", "Y"}});
    // Prepares the work afresh at each call, so it reflects the server's state at that moment.
    const auto sources = [&] { return columns_of_rows(prepare().c93_tab, "cage_c93 pn_c93 aprved_c93"); };

    reply("niin_sol_no_to_j29_view", "SOURCES, [(8, '7M002', 'X'), (7, '7M009', 'OLD'), (8, '7M004', 'Z')]");
    // Only the rows marked 8 count, and OLD under 7 is dropped. The agency's sources come first as
    // approved; PN-71 is added from the notice without its A, and X, known to both, is listed
    // once.
    EXPECT_THAT(sources(), ElementsAre("7M002|X|A", "7M004|Z|A", "7M001|PN-71|"));

    sandbox.stop();
    // With no answer from the agency, the notice's own approvals hold.
    EXPECT_THAT(sources(), ElementsAre("7M001|PN-71|A", "7M002|X|A"));
}

TEST_F(BidBoard, ASourceIsKnownByWhatItsColumnsKeep)
{
    const QString long_number(40, 'N');
    Table sources = build_c93();
    add_c93("7M001", long_number, {}, sources);
    // Both numbers are cut to 32 characters and so become the same source. The second call adds no
    // row but gives the first its approval.
    add_c93("7M001", long_number + "X", "A", sources);
    add_c93("7M001 ", "X", {}, sources);
    // Trailing blanks do not make a new source, so this is the same as the call before it.
    add_c93("7M001", "X  ", "", sources);
    EXPECT_THAT(columns_of_rows(sources, "cage_c93 pn_c93 aprved_c93"),
        ElementsAre("7M001|" + QString(32, 'N') + "|A", "7M001|X|"));
}

TEST_F(BidBoard, TheSandboxAnswersForItsSampleItems)
{
    const QString code =
        "import sys; sys.path.insert(0, sys.argv[1]); from sandbox.samples.catalog import Catalog\n"
        "item = Catalog().items[2]; print(item.solicitation, item.part.nsn, item.quantity, end='')";
    // The three values are split at blanks, so the order printed by the script fixes the indexes
    // used below.
    const QStringList sample = python(code, {source_folder().text()}).split(' ');
    add_item(72, {{"agency", "DIBBS2"}, {"solicit_id", sample[0]}, {"nsn", sample[1]}});

    const QuoteWork work = prepare();
    EXPECT_EQ(columns(work.qb2_tab, "qty1_qtb qty3_qtb"), sample[2] + "|1");
    EXPECT_EQ(work.c93_tab.text("aprved_c93"), "A");
}

TEST_F(BidBoard, AClauseTextNeedsTheAccount)
{
    EXPECT_THAT(idnj22_to_j21_view_client(1)->text("clstxt_j21"), contains("offeror"));
    putkey("lgpass_x01", "");
    EXPECT_THAT(idnj22_to_j21_view_client(1).completion(),
        completes(1, "Use the Tarnwick:Demographics form to define your Login & Password."));
    // The first call made this one request; with the password empty, the second ended before it
    // reached the server.
    EXPECT_EQ(sandbox.requests().size(), 1);
}

} // namespace tw::test
