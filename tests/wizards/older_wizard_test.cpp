/*
 * Plays a user at the older wizard's screens and then reads what was stored. The steps are handed
 * over before the wizard is opened, because the call that opens it returns only after the screen
 * has closed; they click, type and check the status line, the focus and the fields as they go.
 * Lines are prepared either by going through the wizard or by store_line, and one test passes the
 * same line back and forth between the older and the newer wizard. The others cover the menu with
 * its download of the solicitation, the part number list and a small display.
 */
#include "app/menu_bars.h"
#include "quotes/quote_store.h"
#include "support/program/quoting.h"
#include "support/program/sample_notices.h"
#include "support/program/sandbox.h"
#include "support/user.h"
#include "wizards/older_sizes.h"
#include "wizards/screens/older/details_page.h"
#include "wizards/screens/older/older_wizard.h"

namespace tw::test {

using testing::ElementsAre;

class OlderWizardScreen : public Quoting {
protected:
    explicit OlderWizardScreen(QSize display = {1366, 700}) : user(display)
    {
        add_item(7, {{"solicit_id", "SPE4A6-26-Q-0001"}});
    }

    // Gives what quot_top returns, 0 after a quote was added and 1 after Cancel in the tests
    // below, or -1 when it returns no value.
    int in_older_wizard(std::function<void()> steps)
    {
        user.expect_screen("Quoting Tarnwick solicitation no 101-417 item", std::move(steps));
        return quot_top(false, notice.items, notice.part_numbers).value_or(-1);
    }
    void next(const QString& page)
    {
        user.click("Next");
        // A page that fails its check stays open and gives the reason in the status line, so the
        // status is printed with a failure.
        EXPECT_TRUE(user.sees(page)) << page.toStdString() << ": " << user.status().toStdString();
    }
    void fill_in(std::initializer_list<std::pair<QString, QString>> entries)
    {
        for (const auto& [caption, text] : entries)
            user.type(caption, text);
    }
    /// Stores the item's line, and the default line, with all that either wizard insists on.
    void store_line(const Values& changes = {})
    {
        Values values{{"up1_qtb", 2.5_dec}, {"aro1_qtb", 30}, {"valday_qtb", 60},
            {"shpcty_qtb", "Dayton, OH"}, {"sname_qtb", "Acme"}, {"saddr1_qtb", "1 Mill Road"},
            {"scitys_qtb", "Dayton, OH"}, {"staxid_qtb", "123456789"}};
        // The three facilities share one pattern of column names, so 1 gives s1cage_qtb,
        // s1name_qtb and s1city_qtb.
        for (const int facility : {1, 2, 3}) {
            values.set({{fmt("s%1cage_qtb", facility), "1ABC2"},
                {fmt("s%1name_qtb", facility), "1 Mill Road"}, {fmt("s%1city_qtb", facility), "Dayton, OH"}});
        }
        // The changes are set last and so win over the values above. A failed ASSERT leaves just
        // this helper, and the calling test goes on.
        ASSERT_TRUE(quote(values.set(changes)));
    }

    User user;
};

TEST_F(OlderWizardScreen, AFirstQuoteGoesThroughEveryPageAndBecomesTheDefault)
{
    // ZZ-9 is there twice to be listed once; the key 7 ties the parts to the fixture's item.
    for (const char* part : {"ZZ-9", "AB-1", "ZZ-9"})
        notice.part_numbers.append({{"trn_id_a15", 7}, {"part_no", part}, {"mcage", "7M001"}});

    const int result = in_older_wizard([&] {
        EXPECT_EQ(user.status(), "Add or update a quotation.");
        EXPECT_EQ(user.focused(), "unit price 1");
        fill_in({{"quantity 2", "200"}, {"unit price 1", "1,250.00"}, {"delivery 1", "45"}});
        user.click("Next");
        // The comma makes the price unreadable. The wizard stays on the page and puts the focus
        // back on the field at fault.
        EXPECT_EQ(user.status(), "Enter the unit price.");
        EXPECT_EQ(user.focused(), "unit price 1");
        fill_in({{"unit price 1", "1250"}, {"delivery 2", "60"}});
        // The three texts run together: 100 at 1250 gives 125000.00, the second unit price is
        // still empty, and the third delivery has taken over the 45 of the first.
        EXPECT_EQ(
            user.text("extension 1") + user.text("unit price 2") + user.text("delivery 3"), "125000.0045");
        user.type("unit price 2", "1199.5");
        // An alternate bid obliges the user to choose a reason on the details page further on.
        user.click("Alternative Bid");
        user.look("older_1_price");

        next("Company Demographics");
        EXPECT_THAT(user.status(), contains("General information entered now"));
        fill_in({{"CAGE Code", "1abc2"}, {"Company Name", "Acme Fasteners"},
            {"Address line 1", "1 Mill Road"}, {"City and State", "Dayton, OH"}});
        user.click("Under 1000");
        user.look("older_5_company");

        // On a first quote the company page comes right after the prices, so its city can already
        // serve as the shipping point here. With a stored line, Next leads from the prices
        // straight to this page.
        next("Additional Quote Details");
        EXPECT_EQ(user.focused(), "Terms of Payment");
        EXPECT_EQ(user.text("Shipping Point"), "Dayton, OH");
        EXPECT_EQ(user.entries("Terms of Payment").size(), 6);
        fill_in({{"Part Number", "mm-5"}, {"Revision", "b"}, {"Validity (in days)", "90"}});
        // The typed number joins the list in capitals and in sorted order. Entries end in a blank,
        // which is part of the comparison.
        EXPECT_THAT(user.entries("Part Number"), ElementsAre("AB-1 ", "MM-5 ", "PN-7 ", "ZZ-9 "));
        user.choose("Alternate bid reason", "Other product offered");
        // The CLIN field appears only once a specific CLIN is asked for; 000100 is then stored
        // without being typed.
        EXPECT_FALSE(user.sees("CLIN"));
        user.click("Specific CLIN");
        user.look("older_2_details");

        next("Unstructured Quote Information");
        user.type("Stock is on the shelf.");
        user.look("older_3_notes");

        next("Miscellaneous Details");
        user.choose("Type of Parts", "Rebuilt Surplus");
        user.click("As specified below");
        // 'As specified below' promises a note, so the page cannot be left while the note is
        // empty.
        user.click("Next");
        EXPECT_THAT(user.status(), contains("packaging information is blank"));
        EXPECT_EQ(user.focused(), "Packaging note");
        user.type("Packaging note", "Bulk, 50 to a carton");
        user.look("older_4_miscellaneous");

        next("Production Facilities");
        EXPECT_FALSE(user.is_enabled("Finish"));
        user.look("older_6_facilities");

        next("Save Quotation in the Database");
        // With no default stored yet there is nothing to ask: this quote becomes the default by
        // itself, as the two equal lines below prove.
        EXPECT_FALSE(user.sees("Use this quote for future default values"));
        user.look("older_7_save");
        user.click("Add Quote");
    });

    EXPECT_EQ(result, 0);
    const QString answers =
        "bidtyp_qtb p0301_qtb qty2_qtb up1_qtb up2_qtb aro1_qtb aro2_qtb pn_qtb pn_rev_qtb "
        "clin_qtb valday_qtb s3cage_qtb bizsiz_qtb gennte_qtb pkgnte_qtb";
    // The values follow the order of the columns above. The PS comes from the alternate bid, the M
    // from 'Under 1000', and the facility's CAGE code from the company page.
    const QString expected =
        "2|PS|200|1250|1199.5|45|60|MM-5|B|000100|90|1ABC2|M|Stock is on the shelf.|Bulk, 50 to a carton";
    EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab, "idnqtb_qtb idnqta_qtb trn_id_qtb " + answers),
        ElementsAre("1|0|0|" + expected, "2|1|7|" + expected));
    EXPECT_EQ(columns(quote_file(1), "qotref_qta qtbcnt_qta stades_qta"), "1ABC2-1|1|adding quotes");
}

TEST_F(OlderWizardScreen, FinishChecksAgainOnEveryPageAndCancelKeepsOnlyTheInternetSetting)
{
    store_line();
    // The setting has to be 'yes' beforehand, so that the click turns it off and the 'no' at the
    // end can come only from the wizard.
    putkey("check_internet_enabled", "yes");
    const int result = in_older_wizard([&] {
        user.click("Internet Available");
        // Changing the Internet setting does not count as a change to the quote, so there is
        // nothing to update yet.
        user.click("Finish");
        EXPECT_EQ(user.status(), "No new information has been entered for this quote.");
        EXPECT_FALSE(user.sees("Update Quote"));

        user.click("Back");
        user.click("Back");
        user.click("Woman Owned");
        user.click("Finish");
        EXPECT_TRUE(user.sees("Update Quote"));

        user.click("Begin");
        next("Additional Quote Details");
        // 5 days is below the minimum of 10, so Finish is refused although it was accepted a
        // moment ago.
        user.type("Validity (in days)", "5");
        user.click("Finish");
        EXPECT_EQ(user.status(), "Please continue with the 'Next' button.");
        user.click("Cancel");
    });
    EXPECT_EQ(result, 1);
    // The answer was given and had even passed Finish, but nothing is stored without the last
    // button.
    EXPECT_FALSE(line(2).flag("womown_qtb"));
    EXPECT_EQ(getkey("check_internet_enabled"), "no");
    EXPECT_FALSE((folder / "dibbs.dbf").exists());
}

TEST_F(OlderWizardScreen, EachWizardKeepsWhatTheOtherWrote)
{
    store_line({{"bidtyp_qtb", 3}, {"qty2_qtb", 250}, {"up2_qtb", 2.125_dec}, {"aro2_qtb", 40},
        {"trmdes_qtb", "Net 10 days"}, {"bizsiz_qtb", "C"}, {"gennte_qtb", "A story"},
        {"pkgnte_qtb", "Bulk"}});
    const auto in_newer_wizard = [&](const QString& order_number) {
        user.expect_screen("Quoting", [&] {
            // HasFailure ends the loop if a page refuses to move on; otherwise a failed check
            // would keep it clicking for ever.
            while (!user.sees("Basic Order No") && !HasFailure())
                user.click("Next");
            user.type("Basic Order No", order_number);
            user.click("Finish");
            user.click("Update Quote");
        });
        EXPECT_TRUE(quote_item_function(false, notice));
    };
    // The values are taken as a copy because the new order number is set in them. The rest must
    // then equal the stored line column by column.
    const auto expect_only_order_number_changed = [&](Values before, const QString& order_number) {
        for (const auto& [column, value] : before.set("baspon_qtb", order_number))
            EXPECT_EQ(line(2).value(column), value) << column.toStdString();
    };

    // The newer wizard goes first, so that the older one meets a line in the form the newer one
    // writes, with both notes as elements inside gennte_qtb.
    in_newer_wizard("FIRST");
    const Values by_newer = line(2).values();
    ASSERT_THAT(line(2).text("gennte_qtb"), contains("<gennte>A story</gennte><pkgnte>Bulk</pkgnte>"));
    in_older_wizard([&] {
        next("Additional Quote Details");
        EXPECT_EQ(user.text("Terms of Payment"), "Net 10 days");
        next("Unstructured Quote Information");
        EXPECT_EQ(user.text("Tell the buyer a story"), "A story");
        next("Miscellaneous Details");
        user.type("Basic Order No", "SECOND");
        user.click("Finish");
        user.click("No Quote");
    });
    expect_only_order_number_changed(by_newer, "SECOND");

    in_older_wizard([&] {
        // 100 at the stored price of 2.5 makes 250.00.
        EXPECT_EQ(user.text("Estimated Value"), "250.00");
        user.type("unit price 1", "2.75");
        next("Additional Quote Details");
        user.choose("Terms of Payment", "1% 10 Net 30 days");
        next("Unstructured Quote Information");
        user.type("Tell the buyer a story", "Another story");
        user.click("Finish");
        user.click("No Quote");
    });
    // Taken after the older wizard's own changes, so that the newer one has to preserve the new
    // price, terms and story.
    const Values by_older = line(2).values();
    EXPECT_THAT(columns(line(2), "up1_qtb trmdes_qtb"), "2.75|1% 10 Net 30 days");
    in_newer_wizard("THIRD");
    expect_only_order_number_changed(by_older, "THIRD");
}

TEST_F(OlderWizardScreen, TheMenuQuotesTheFirstSelectedItemOnTheBidBoardsTerms)
{
    install_menu_bar("full_menu");
    // No notice is open at this point, so the menu command has nothing to quote and says so.
    dialogs.expect("No reference selected");
    user.choose_menu("Older Quote Wizard");

    Sandbox sandbox({"web"});
    sandbox.store_settings();
    // Rows count from 0, so this selects the fourth item, which the screen's title must name.
    open_notice_tables(import_sample_notice())->items.row_at(3).set("select", true);
    // The status is read as the screen opens, before any step. The caption tells whether terms
    // arrived: 'Basic Quantity' after a download, 'Buyer's Code' without one.
    const auto expect_status = [&](const QString& status, const QString& caption) {
        user.expect_screen("no 101-417 item 4", [&] {
            EXPECT_EQ(user.status(), status);
            EXPECT_TRUE(user.sees(caption));
            user.look("older_1_" + caption);
            user.click("Cancel");
        });
        user.choose_menu("Older Quote Wizard");
    };

    putkey("check_internet_enabled", "no");
    expect_status("Internet access disabled for a DIBBS solicitation.", "Buyer's Code");
    putkey("check_internet_enabled", "yes");
    expect_status("DIBBS solicitation downloaded from Zestor Supply Corp.", "Basic Quantity");
    // The first request is made by the second call, since Internet access is off during the first
    // one. The number is sent without hyphens.
    EXPECT_THAT(sandbox.requests().value(0).toStdString(),
        testing::MatchesRegex(R"(GET /Queries/dibbsol10\.asp\?sol=SPM7L3[0-9A-Z]+&prno=[0-9]+)"));
    EXPECT_TRUE((folder / "tear.txt").exists());
    // With the server gone the wizard still opens, and the reason for the failure stands in its
    // status line.
    sandbox.stop();
    expect_status(
        "Unable to connect to Zestor Supply Corp. The server refused the connection.", "Buyer's Code");
}

TEST(OlderCombo, AddsATextOnlyWhenNoEntryIsItOrBeginsWithItAndABlank)
{
    // 'ABC' is already covered by 'ABC DEF ' because a blank follows it there, but not by 'ABCD '.
    // The box then shows the text with one blank after it, not the longer entry that matched.
    const struct {
        QStringList entries;
        QString text;
        bool is_added;
        QString value;
    } cases[] = {
        {{"ABC DEF "}, "ABC", false, "ABC "},
        // The one blank that it is given reads as nothing, as every reader trims it.
        {{"ABC DEF "}, "", false, ""},
        {{"ABCD "}, "ABC", true, "ABC "},
        {{"ABC "}, "ABC", false, "ABC "},
    };
    for (const auto& each : cases) {
        Combo box = combo("Part Number").typable().choices(each.entries);
        EXPECT_EQ(combo_add_distinct(box, each.text), each.is_added) << each.text.toStdString();
        EXPECT_EQ(box.text(), each.value);
        EXPECT_EQ(box.texts().size(), each.entries.size() + (each.is_added ? 1 : 0));
    }
}

class OlderWizardOnASmallDisplay : public OlderWizardScreen {
protected:
    OlderWizardOnASmallDisplay() : OlderWizardScreen({640, 480}) {}
};

TEST_F(OlderWizardOnASmallDisplay, ItShrinksByItsSizeTableAndOpensWithoutOne)
{
    // Opens the wizard just to measure one field, and checks on the way that the screen fills the
    // desk. The steps close it again, so each call builds the screen anew.
    const auto size_of_price_box = [&] {
        QSize size;
        in_older_wizard([&] {
            size = user.find("unit price 1")->size();
            EXPECT_EQ(user.screen().size(), ui::desk().inner_size());
            user.screen().close();
        });
        return size;
    };
    const QSize scaled = size_of_price_box();
    // The scaled size must be measured before this, as the factor cannot be applied without the
    // table.
    erase_table(folder / size_table_name);
    const QSize design = size_of_price_box();
    // Only the width shrinks, by 0.8 and rounded up, so 101 would become 81; the height stays as
    // designed.
    EXPECT_EQ(scaled, QSize(qCeil(design.width() * 0.8), design.height()));
}

} // namespace tw::test
