/*
 * Puts the older wizard's rules to work without opening a window: a quote is loaded from the
 * fixture's notice, its prices and answers are set by hand, and edit_page, take_solicitation_reply
 * or save_older_quote is called on it. The first two are judged by the code and text they return,
 * where code 0 means that nothing stands in the way, and a save by the rows it leaves in the
 * stored tables. A test that needs an existing line therefore saves filled_in() first and loads
 * again. After that save line(1) is the default, with both keys 0, and line(2) belongs to the
 * item.
 */
#include "quotes/quote_store.h"
#include "support/program/quoting.h"
#include "wizards/older_page_rules.h"
#include "wizards/older_query.h"
#include "wizards/older_saving.h"
#include "wizards/older_sizes.h"

namespace tw::test {

using testing::ElementsAre;

class OlderRules : public Quoting {
protected:
    // The number has hyphens here, while the replies below carry it as SPM7L326Q0001, so a reply
    // is matched without regard to them.
    OlderRules() { add_item(7, {{"agency", "DESC"}, {"solicit_id", "SPM7L3-26-Q-0001"}}); }

    OlderQuote load(bool revising = false) { return {revising, notice.items, notice.part_numbers}; }

    /// With every page in order.
    OlderQuote filled_in()
    {
        OlderQuote quote = load();
        // The third field of a row stays empty in these tests; the delivery is the fourth.
        quote.prices[0] = {"100", "2.5", "", "30"};
        // 365 days is the longest validity that the details page takes. The CAGE code in small
        // letters comes back as 1ABC2 in the references of the quote files.
        quote.answers.set({{"valday_qtb", "365"}, {"scage_qtb", "1abc2"}, {"sname_qtb", "Acme"},
            {"saddr1_qtb", "1 Mill Road"}, {"scitys_qtb", "Dayton, OH"}});
        EXPECT_TRUE(edit_page(quote, OlderPage::company));
        return quote;
    }

    static QString found(const QString& rest)
    {
        // The double quotation marks belong to the reply: with them removed, the solicitation
        // counts as unavailable.
        return "Tarnwick1.0,quote1.0,solicitation=SPM7L326Q0001,s=\"'found'\"," + rest + "\r\n";
    }
};

TEST_F(OlderRules, PricesAreCheckedInOrder)
{
    // A comma makes a quantity or price unreadable, even for type 3, which accepts empty rows as
    // type 4 does. The third row holds the FAT quantity, which has to be the 2 of fatqty_x01. Once
    // the second row is filled in, the third is compared with it as well, here 2 against 150.
    const struct {
        std::array<PriceRow, 3> rows;
        QString message;
        int type = 1;
    } cases[] = {
        {{{{"1,000", "2", "", "30"}}}, "Enter quantity being quoted."},
        {{{{"100", "1,250.00", "", "30"}}}, "Enter the unit price."},
        {{{{"100", "1,250.00", "", "30"}}}, "Enter the unit price.", 3},
        {{{{"100", "2", "", "30 days"}}}, "Enter the delivery in days ARO or 'as/req'."},
        {{{{"100", "2", "", "As Req"}, {}, {"2", "9", "", ""}}}, ""},
        {{{{"100", "2", "", "0"}, {"150", "2", "", "0"}, {"2", "9", "", "0"}}},
            "The FAT quantity must be greater than the second."},
        {{{{"100", "2", "", "30"}}}, "The FAT quantity must be 2."},
        {{}, "", 3},
        {{}, "", 4},
    };
    OlderQuote quote = load();
    quote.x01_tab_form.append({{"fatqty_x01", 2}});
    for (const auto& each : cases) {
        // One quote serves all the cases, so the three rows are overwritten each time; a row that
        // a case leaves out becomes empty.
        std::ranges::copy(each.rows, quote.prices.begin());
        quote.answers.set("bidtyp_qtb", each.type);
        EXPECT_EQ(edit_page(quote, OlderPage::price).text(), each.message);
    }

    quote.bid_type = "T";
    // The last case left type 4 behind, which would let the page pass with nothing entered.
    quote.answers.set("bidtyp_qtb", 1);
    quote.prices[0].delivery = "as/req";
    EXPECT_THAT(edit_page(quote, OlderPage::price),
        completes(1, "Bulletin Board quotes for 'T' bids require delivery as days 'ARO'."));
}

TEST_F(OlderRules, DetailsAndFacilities)
{
    using enum OlderPage;
    // The message is a part of the expected text, and an empty one stands for a page that passes.
    // The letter goes into bid_type, and the board values become a row of the bid board's form.
    // Inspection 'A' for both material and packaging passes for letter 'T' in the DSCR format but
    // not in DISC, and 'A' for just one of them is refused.
    const struct {
        OlderPage page;
        Values answers;
        QString message;
        QString letter = "Q";
        QString format = "DSCR";
        Values board = {};
    } cases[] = {
        {details, {}, ""},
        {details, {{"allqty_qtb", false}}, "do not support individual CLINs", "T"},
        {details, {{"allqty_qtb", false}}, "the CLIN must be entered"},
        {details, {}, "RFQ required FOB 'O'.", "Q", "DSCR", {{"fobcod_x01", "O"}}},
        {details, {{"insmat_qtb", "D"}}, "code) 'D' for", "Q", "DSCR", {{"inspcd_x01", "D"}}},
        {details, {{"insmat_qtb", "A"}, {"inspkg_qtb", "A"}}, "DISC BBS quotes", "T", "DISC"},
        {details, {{"insmat_qtb", "A"}, {"inspkg_qtb", "A"}}, "", "T"},
        {details, {{"insmat_qtb", "A"}}, "Specify both or neither", "T"},
        {details, {{"valday_qtb", "366"}}, "Vaidity must be between 10 and 365 days."},
        {details, {{"bidtyp_qtb", 2}}, "the reason code is blank"},
        {details, {{"fobcod_qtb", "O"}, {"shpcty_qtb", " "}}, "Shipping location required"},
        {facilities, {{"s1cage_qtb", "1AB"}, {"s2name_qtb", ""}}, "Manufacturer's CAGE code should be 5"},
        {facilities, {{"s2name_qtb", "AB"}}, "Material inspection name should be at least 3"},
        {facilities, {{"s3city_qtb", "Ely"}}, "Packaging inspection city and state is required."},
    };
    for (const auto& each : cases) {
        // Each case starts from a complete quote, so that its own changes are the only thing that
        // can fail.
        OlderQuote quote = filled_in();
        quote.answers.set(each.answers);
        quote.bid_type = each.letter;
        quote.agency_format = each.format;
        if (!each.board.is_empty())
            quote.x01_tab_form.append(each.board);
        const Completion checked = edit_page(quote, each.page);
        // An empty message is contained in any text, so it is the code that proves a pass.
        EXPECT_EQ(checked.code(), each.message.isEmpty() ? 0 : 1) << each.message.toStdString();
        EXPECT_THAT(checked.text(), contains(each.message));
    }
}

TEST_F(OlderRules, TheReplyDecidesTheStatusAndTheQuantities)
{
    const QString unavailable = "DIBBS solicitation unavailable from Zestor Supply Corp.";
    // The reply is read by position as well as by name: the first f is the FAT quantity and the
    // second the FOB point. With b=120 and o=50 the second quantity becomes 120 + 50 = 170, and
    // f=2 fills the third row.
    const struct {
        QString reply, status;
        QString quantities = "100||";
    } cases[] = {
        {"", "An error occured connecting to Zestor Supply Corp."},
        {"Tarnwick2.0,quote1.0", " for the latest quote software."},
        {"Tarnwick1.0,quote1.0,solicitation=SPM7L326Q0001", "Unable to obtain DIBBS solicitation"},
        {found("").remove('"'), unavailable},
        {found("").replace("0001", "0002"), unavailable},
        {found("b=100,f=0,o=0,f=D,i=O"), "DIBBS solicitation downloaded from Zestor Supply Corp."},
        {found("b=100,f=2,o=0,f=D,i=O"), "First Article Test quantity is 2", "100||2"},
        {found("b=120,,o=50,f=D,i=O"), "Solicitation quantity has changed from 100 to 120", "120|170|"},
        {found("b=100,f=,o=50"), "Solicitation has an option quantity of 50", "100|150|"},
    };
    for (const auto& each : cases) {
        OlderQuote quote = load();
        const Completion status = take_solicitation_reply(quote, each.reply);
        EXPECT_THAT(status.text(), contains(each.status));
        // A plain download is the one outcome with code 0. A changed quantity, an option or a FAT
        // quantity gives 1 although the reply was taken, so that the user notices it.
        EXPECT_EQ(status.code(), each.status.contains("downloaded") ? 0 : 1);
        EXPECT_EQ(
            fmt("%1|%2|%3", quote.prices[0].quantity, quote.prices[1].quantity, quote.prices[2].quantity),
            each.quantities);
    }

    // A stored line keeps its own quantities, but not its terms.
    save_older_quote(filled_in());
    OlderQuote quote = load();
    // The first quantity stays at the stored 100 rather than 120, but the empty second one is
    // filled with 120 + 50 = 170. 'Origin' is cut to its first letter, and the one inspection
    // answer D goes to both material and packaging.
    EXPECT_FALSE(take_solicitation_reply(quote, found("b=120,f=0,o=50,f=Origin,i=D")));
    EXPECT_EQ(quote.prices[0].quantity + '|' + quote.prices[1].quantity, "100|170");
    EXPECT_EQ(quote.text("fobcod_qtb") + quote.text("insmat_qtb") + quote.text("inspkg_qtb"), "ODD");
}

TEST_F(OlderRules, ACompletedLineIsContinuedInANewFileEvenWhenItIsRevised)
{
    save_older_quote(filled_in());
    line(2).update({{"staxid_qtb", "123456789"}, {"ackdes_qtb", "received"}});
    closeqta(1);

    // The revision has to find its line through the row on which the stored table stands, as the
    // notice's items are closed.
    pub.pub_qtb_tab.go_to(line(2));
    notice.items.close();
    OlderQuote quote = load(true);
    EXPECT_THAT(quote.status_text, contains("- not yet sent"));
    quote.prices[0] = {"100", "3", "", "as/required"};
    quote.use_as_default = true;
    save_older_quote(quote);

    EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab,
                    "idnqtb_qtb idnqta_qtb trn_id_qtb up1_qtb aro1_qtb staxid_qtb ackdes_qtb"),
        ElementsAre("1|0|0|3|0|123456789|", "2|1|7|2.5|30|123456789|received", "3|2|7|3|0|123456789|"));
    EXPECT_FALSE(line(3).flag("done_qtb"));
    EXPECT_THAT(
        columns_of_rows(pub.pub_qta_tab, "qotref_qta qtbcnt_qta"), ElementsAre("1ABC2-1|1", "1ABC2-2|1"));
}

TEST_F(OlderRules, TheDefaultKeepsTheAnswersThatThisWizardDoesNotAsk)
{
    save_older_quote(filled_in());
    // Of these three answers, only orgtyp_qtb is changed on the item's line too: SB from there
    // replaces PM in the default, while the other two stay as they were.
    line(1).update({{"staxid_qtb", "123456789"}, {"hubzsb_qtb", "Y"}, {"orgtyp_qtb", "PM"}});
    line(2).update({{"orgtyp_qtb", "SB"}});

    OlderQuote quote = load();
    quote.answers.set("sname_qtb", "Acme Supply");
    quote.use_as_default = true;
    save_older_quote(quote);
    EXPECT_EQ(columns(line(1), "sname_qtb staxid_qtb hubzsb_qtb orgtyp_qtb idnqta_qtb trn_id_qtb"),
        "Acme Supply|123456789|Y|SB|0|0");
}

TEST_F(OlderRules, OnlyTheNotesOfAnExtensionTextAreEditedAndItsTablesGoWithPage1)
{
    save_older_quote(filled_in());
    // The tag names inside other texts are traps: a search for the first <gennte> would end up in
    // pnotes, and the note itself mentions <pkgnte>.
    const QString text = "<ver_no>1.7</ver_no><snowqt>4</snowqt><bd9_tab>%1</bd9_tab><bda_tab>%1</bda_tab>"
                         "<pnotes>see <gennte></pnotes><gennte>%2</gennte>";
    line(2).set("gennte_qtb", fmt(text, "<row>1</row>", "Old <pkgnte> story"));
    // The second pass loads what the first one saved, hence 'New', and it is the one that empties
    // both tables.
    for (const bool prices_changed : {false, true}) {
        OlderQuote quote = load();
        EXPECT_EQ(quote.text("gennte_qtb"), prices_changed ? "New" : "Old <pkgnte> story");
        quote.answers.set({{"gennte_qtb", "New"}, {"pkgnte_qtb", "Bulk "}});
        quote.overrides_packaging = true;
        quote.prices_changed = prices_changed;
        save_older_quote(quote);
        // The packaging note is trimmed and added to the end of gennte_qtb as an element of its
        // own, so the pkgnte_qtb column, after the last bar, stays empty.
        EXPECT_EQ(columns(line(2), "gennte_qtb pkgnte_qtb"),
            fmt(text, prices_changed ? "" : "<row>1</row>", "New") + "<pkgnte>Bulk</pkgnte>|");
    }
}

TEST(OlderSizes, TheFactorFollowsTheDisplayAsFarAsThereIsRoom)
{
    const QSize design(790, 500);
    EXPECT_EQ(older_resize_factor(640, design, {638, 420}), 0.8);
    EXPECT_EQ(older_resize_factor(1024, design, {1022, 700}), 1);
    EXPECT_EQ(older_resize_factor(1280, design, {1278, 950}), 1.6);
    // The height sets the limit: 650 / 500 = 1.3, although the width would allow 1364 / 790, about
    // 1.7. At 1024 the factor stays 1 even with room for more.
    EXPECT_EQ(older_resize_factor(1366, design, {1364, 650}), 1.3);
}

} // namespace tw::test
