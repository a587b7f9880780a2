/*
 * Drives the quoting wizard as a user would, then looks at the quote line that was stored. The
 * steps are handed to expect_screen first and are played while a later call has the wizard open;
 * that call's completion is checked afterwards. FirstQuote goes through quote_item_function from a
 * notice, while the tests on QuoteWizard mainly prepare a QuoteWork and pass it to in_wizard,
 * which stores the row itself. Edits are judged by comparing the stored row before and after, so
 * that an unintended change to another column shows up.
 */
#include "drafting.h"
#include "quotes/quote_store.h"
#include "support/program/sample_notices.h"
#include "support/program/sandbox.h"
#include "support/user.h"

#include <QDir>

namespace tw::test {

using testing::ElementsAre;

namespace {

const QString wizard_title = "Quoting Tarnwick solicitation no 101-417 item";
// The bid type, then quantity, unit price and delivery for three price slots. Expected strings
// follow this order: "1|60|2.3456|45|0|0|0|1|500|60" is type 1, a full first slot, an empty second
// and a full third.
const QString prices =
    "bidtyp_qtb qty1_qtb up1_qtb aro1_qtb qty2_qtb up2_qtb aro2_qtb qty3_qtb up3_qtb aro3_qtb";

/// The columns in which two rows differ.
QStringList differences(const Values& before, const Fields& after)
{
    // Only the names in the earlier row are walked, so a column that just the later row has would
    // go unnoticed. The names come out in the order of the earlier row.
    QStringList names;
    for (const auto& [name, value] : before) {
        if (after.value(name) != value)
            names << name;
    }
    return names;
}

} // namespace

class FirstQuote : public Quoting {
protected:
    // Goes on by one page and checks which page was reached. The Next button must not move between
    // pages, and Finish must be absent or disabled, so this helper suits only a walk that may not
    // be cut short.
    void next(const QString& page)
    {
        // The place is measured against the screen's widget, because a button's own position is
        // relative to its parent. The button is looked up afresh for each measurement.
        const auto place_of_next = [&] {
            return user.find("Next")->mapTo(&user.screen().widget(), QPoint());
        };
        const QPoint before = place_of_next();
        user.click("Next");
        EXPECT_EQ(place_of_next(), before);
        EXPECT_TRUE(user.sees(page)) << page.toStdString() << ": " << user.status().toStdString();
        EXPECT_TRUE(!user.sees("Finish") || !user.is_enabled("Finish"));
    }
    void fill_in(std::initializer_list<std::pair<QString, QString>> entries)
    {
        for (const auto& [caption, text] : entries)
            user.type(caption, text);
    }

    User user;
};

TEST_F(FirstQuote, GoesThroughEveryPageAndBecomesTheDefault)
{
    add_item(71);
    // This only registers the steps; they are played when quote_item_function below opens the
    // wizard.
    user.expect_screen(wizard_title, [&] {
        EXPECT_EQ(user.focused(), "unit price 1");
        EXPECT_EQ(user.status(), "Double-Click to resize 'Reminders'.");
        fill_in({{"quantity 2", "250"}, {"unit price 1", "2.5"}, {"delivery 1", "30"}});
        // Only the quantity of the second slot was typed. Its price falls back on the first one,
        // so 250 x 2.5 gives 625.00, and the stored line below has 2.5 and 30 in that slot too.
        EXPECT_EQ(user.text("extension 2"), "625.00");
        user.look("wizard_01");
        const int height = user.find("Reminders")->height();
        // A double click toggles the box: the first more than triples its height, the second
        // restores it exactly.
        user.double_click("Reminders");
        EXPECT_GT(user.find("Reminders")->height(), 3 * height);
        user.double_click("Reminders");
        EXPECT_EQ(user.find("Reminders")->height(), height);

        // On a first quote the pages about the company, its organization and its facilities come
        // straight after the prices; on a repeat quote they come last.
        next("Company Demographics");
        // The space before the company name is not stored, and the CAGE code typed in lower case
        // is stored in capitals.
        fill_in({{"CAGE Code", "1abc2"}, {"Company Name", " Miami Valley Supply"},
            {"Address line 1", "12 Mill Road"}, {"Address line 2", "Dock 4"},
            {"City and State", "Dayton, OH"}, {"Zip Code", "45402"}, {"Phone no", "937-555-0100"},
            {"Fax no", "937-555-0101"}, {"eMail", "bids@example.com"}, {"Attn", "Dana Reyes"},
            {"Title", "Owner"}});
        user.choose("HUBZone Small Biz", "Y");
        user.look("wizard_05");
        next("IQS Organization Information");
        fill_in({{"Taxpayer Id No (TIN)", "12-3456789"}, {"Parent Co. Name", "Valley Group"},
            {"Parent Co. TIN", "98"}});
        user.choose("Organization Type", "Partnership");
        user.look("wizard_08");
        next("Production Facilities");
        // Only the first facility is given a code of its own. The second keeps the one taken from
        // the company, hence 7M001 beside 1ABC2 in the stored line.
        fill_in({{"Place of Manufacture CAGE Code", "7m001"}});
        user.look("wizard_06");
        next("Additional Quote Details");
        fill_in({{"Validity (in days)", "90"}, {"Your Quote Reference", "Q-1"}, {"Part Number", "pn-71a"}});
        user.click("QSLD");
        user.look("wizard_02");
        next("Unstructured Quote Information");
        EXPECT_EQ(user.focused(), "Internal Use Notes");
        fill_in({{"Tell the buyer a story", "From stock."}, {"Internal Use Notes", "Bin 7"},
            {"Quote To Fax No", "555"}});
        user.look("wizard_03");
        next("Miscellaneous Details");
        user.choose("Type of Parts", "Rebuilt Surplus");
        // This has to be ticked before a country is chosen, as the country list is disabled for
        // domestic parts.
        user.click("Foreign Parts");
        user.choose("Country of Origin", "Germany");
        // The emptied Minus is stored as 0, not as a blank.
        fill_in({{"Plus", "5"}, {"Minus", ""}, {"Basic Order No", "B-9"}});
        user.click("Hazardous Material");
        user.look("wizard_04");
        next("QPL, NAFTA, PACE and IQS");
        fill_in({{"Source CAGE ", "9q9q9"}, {"Test Number", "T1"}, {"Service Identification", "S1"}});
        user.choose("Additive CLIN", "No Charge");
        user.look("wizard_09");
        next("Save Quotation in the Database");
        // A first quote becomes the default without being asked for, so the box is not offered;
        // the check on default_quote_line below relies on that.
        EXPECT_FALSE(user.sees("Use this quote for future default values"));
        user.look("wizard_07");
        user.click("Add Quote");
    });
    EXPECT_THAT(quote_item_function(false, notice), completes(0, "New quote has been added."));

    // Each pair holds column names and their values joined by bars, in the same order. Choices are
    // stored as codes, such as NC for "No Charge", and the delivery of 30 carries over even to the
    // third slot, which has no quantity.
    const std::pair<QString, QString> stored[] = {
        {prices, "1|100|2.5|30|250|2.5|30|0|0|30"},
        {"trmdes_qtb valday_qtb shpcty_qtb fobcod_qtb insmat_qtb inspkg_qtb pn_qtb mcage_qtb qrefno_qtb idpo_qtb",
            "Net 30 days|90|Dayton, OH|D|O|O|PN-71A|7M001|Q-1|4"},
        {"intnte_qtb buyfax_qtb buynam_qtb qty_ui_qtb qtyvpp_qtb qtyvmp_qtb baspon_qtb cuntor_qtb",
            "Bin 7|555|Pat Lane|EA|5|0|B-9|Germany"},
        {"scage_qtb sname_qtb saddr2_qtb szip_qtb sphone_qtb sfax_qtb semail_qtb sattn_qtb stitle_qtb",
            "1ABC2|Miami Valley Supply|Dock 4|45402|937-555-0100|937-555-0101|bids@example.com|Dana Reyes|Owner"},
        {"bizsiz_qtb hubzsb_qtb s1cage_qtb s2cage_qtb s3name_qtb s3city_qtb",
            "2|Y|7M001|1ABC2|12 Mill Road|Dayton, OH"},
        {"staxid_qtb popnam_qtb poptin_qtb orgtyp_qtb hlqs_qtb",
            "12-3456789|Valley Group|98|PA|Not Applicable"},
        {"qscage_qtb qpltno_qtb qplsid_qtb sub_eo_qtb sub_aa_qtb adclin_qtb altadr_qtb chlbor_qtb",
            "9Q9Q9|T1|S1|NA|NA|NC|B|M"},
    };
    const Row saved = newest_quote_line(71).value();
    for (const auto& [names, values] : stored)
        EXPECT_EQ(columns(saved, names), values);
    // "Rebuilt Surplus" is one choice on the page but sets two flags, surpls_qtb and rebilt_qtb,
    // and leaves newprt_qtb off.
    for (const char* flag : {"surpls_qtb", "rebilt_qtb", "hazard_qtb", "forign_qtb", "allqty_qtb"})
        EXPECT_TRUE(saved.flag(flag)) << flag;
    EXPECT_FALSE(saved.flag("newprt_qtb"));
    EXPECT_THAT(saved.text("gennte_qtb"), contains("<gennte>From stock.</gennte>"));
    EXPECT_EQ(default_quote_line()->text("sname_qtb"), "Miami Valley Supply");
}

class QuoteWizard : public Drafting {
protected:
    /// Takes the steps in the wizard, and stores the quote if they save it.
    Completion in_wizard(QuoteWork work, const std::function<void()>& steps)
    {
        // The steps must be registered before twx_client_quot opens the screen that they are meant
        // for.
        user.expect_screen(wizard_title, steps);
        const Completion outcome = twx_client_quot(work);
        // A cancelled wizard hands back its own outcome and the database is not touched, so a
        // false result means that nothing was stored here.
        return outcome ? qtb_row_to_database(work.qb2_tab) : outcome;
    }
    QuoteWork with_contract_lines()
    {
        QuoteWork work = prepare();
        add_bid_board(work);
        add_contract_lines(work);
        return work;
    }
    // Finish leads to the saving page, and the caption names the button there: "Add Quote" for a
    // new quote, "Update Quote" for one already stored. Finish must be enabled by then, so change
    // something first.
    void finish_and_save(const QString& caption)
    {
        user.click("Finish");
        user.click(caption);
    }
    // Needs a stored quote for item 71, so call it only after one has been saved.
    static Row saved() { return newest_quote_line(71).value(); }
    /// Reopens the stored quote, changes its reference alone, and finds nothing else of it changed.
    void expect_reference_to_change_alone(QuoteWork work)
    {
        // The snapshot must be taken before the wizard runs. The stored quote has to pass the
        // first page unchanged, and its reference must not be Q-2 already, or no difference would
        // be found.
        const Values before = saved().values();
        EXPECT_TRUE(in_wizard(std::move(work), [&] {
            user.click("Next");
            user.type("Your Quote Reference", "Q-2");
            finish_and_save("Update Quote");
        }));
        EXPECT_THAT(differences(before, saved()), ElementsAre("qrefno_qtb"));
    }

    User user;
};

TEST_F(QuoteWizard, ARepeatQuoteTakesOnlyTheKeyboardAndAnEditChangesNothingElse)
{
    EXPECT_TRUE(in_wizard(prepare(), [&] {
        // No box is named, so the text goes to the one that has the focus, the unit price.
        // "1,250.00" is not accepted as a price; the plain 1250 that follows is.
        user.type("1,250.00");
        user.press(Qt::Key_Return);
        EXPECT_EQ(user.status(), "Enter the unit price.");
        user.type("1250");
        user.press(Qt::Key_Tab);
        // Words are accepted for the delivery: "as req" is stored as 0 and shown as "as/req" when
        // the quote is opened again.
        user.type("as req");
        user.press(Qt::Key_Return);
        // Two Returns take a repeat quote from the price page to the database, with no other page
        // visited by hand.
        user.press(Qt::Key_Return);
    }));
    EXPECT_EQ(columns(saved(), prices), "1|100|1250|0|0|0|0|0|0|0");

    const Values before = saved().values();
    EXPECT_TRUE(in_wizard(prepare(), [&] {
        EXPECT_EQ(user.text("delivery 1"), "as/req");
        // Nothing has been changed yet, so there is nothing to finish; typing the new price opens
        // the button.
        EXPECT_FALSE(user.is_enabled("Finish"));
        user.type("1200");
        finish_and_save("Update Quote");
    }));
    EXPECT_THAT(differences(before, saved()), ElementsAre("up1_qtb"));
}

TEST_F(QuoteWizard, EachPageReadiesItselfOnArrival)
{
    // The message code decides only the colour here, grey for 0 and yellow for 1; the text in the
    // status stays the same hint.
    for (const auto& [code, colour] : {std::pair{0, QColor(192, 192, 192)}, {1, QColor(255, 255, 0)}}) {
        const Completion outcome =
            in_wizard(prepare({{"msgtxt_qb2", "Check the drawing."}, {"msgcod_qb2", code}}), [&] {
                EXPECT_EQ(user.status(), "Double-Click to resize 'Reminders'.");
                EXPECT_EQ(user.status_colour(), colour);
                user.click("Cancel");
            });
        EXPECT_FALSE(outcome);
    }

    // With the flag off and the line number blank, the second page proposes 000100. The U in the
    // solicitation number brings up the warning on the page after it.
    const Values single_clin_on_a_u_bid{
        {"allqty_qtb", false}, {"clin_qtb", ""}, {"sol_no_qtb", "SPE4A6-26-U-0001"}};
    const Completion outcome = in_wizard(prepare(single_clin_on_a_u_bid), [&] {
        user.type("unit price 1", "2");
        user.type("delivery 1", "30");
        user.click("Next");
        EXPECT_EQ(user.text("CLIN"), "000100");
        EXPECT_FALSE(user.sees("Alternate bid reason"));

        user.click("Next");
        EXPECT_THAT(user.status(), contains("won't be uploaded on T or U solicitations"));
        EXPECT_EQ(user.status_colour(), QColor(255, 255, 0));
        EXPECT_EQ(user.focused(), "Internal Use Notes");

        user.click("Next");
        user.click("Foreign Parts");
        user.choose("Country of Origin", "Chile");
        // Leaving the list lets the choice take effect before the boxes that depend on it are
        // read.
        user.press(Qt::Key_Tab);
        // Without the bid board's data nothing about duty is asked.
        EXPECT_EQ(user.text("Buy American End Product"), "Not Applicable");
        EXPECT_FALSE(user.is_enabled("Duty Free Entry Requested"));
        // Unticking the box discards Chile, puts the United States back and locks the list.
        user.click("Foreign Parts");
        EXPECT_EQ(user.text("Country of Origin"), "United States of America");
        EXPECT_FALSE(user.is_enabled("Country of Origin"));
        user.click("Cancel");
    });
    EXPECT_FALSE(outcome);
}

TEST_F(QuoteWizard, FastFwdStopsAtThePageThatFails)
{
    EXPECT_TRUE(in_wizard(prepare({{"staxid_qtb", ""}}), [&] {
        // The first "No Quote" picks the bid type, stored as 4; the second, after Finish, is the
        // button that saves.
        user.click("No Quote");
        // The pages are passed in their order until one fails, here the one with the blank TIN,
        // and its faulty box gets the focus.
        user.click("FastFwd");
        EXPECT_EQ(user.focused(), "Taxpayer Id No (TIN)");
        user.click("Next");
        EXPECT_EQ(user.status(), "IQS requires a Taxpayer Id Number (9 digits).");
        user.type("Taxpayer Id No (TIN)", "987654321");
        user.click("Finish");
        // On a repeat quote the default line is replaced on request, so the new TIN reaches it
        // only through this box.
        user.click("Use this quote for future default values");
        user.click("No Quote");
    }));
    EXPECT_EQ(saved().integer("bidtyp_qtb"), 4);
    EXPECT_EQ(default_quote_line()->text("staxid_qtb"), "987654321");
}

TEST_F(QuoteWizard, AFailedRuleTakesTheFocusToTheBoxThatItIsAbout)
{
    // From the price page, "in use" runs 2, 3, 4, 9, 5, 8 and 6.
    const struct {
        // Counts the clicks on Next: 6 passes pages 2, 3, 4, 9 and 5 and ends on page 8, where the
        // TIN is asked for.
        int pages_before;
        // Captions must match to the letter. "Manufacturer's CAGE " with its trailing space is on
        // a later page than "Manufacturer's CAGE" without it.
        QString box, typed, message;
    } failures[] = {
        {0, "unit price 1", "", "Enter the unit price."},
        {0, "quantity 1", "0", "Enter quantity being quoted."},
        {1, "Validity (in days)", "5", "Vaidity must be between 10 and 999 days."},
        {1, "Shipping Point", "Dayton", "Please use a two character state code in the shipping location."},
        {3, "Larger Quantity at no extra charge due to a minimun order quantity", "1",
            "The minimum order quantity 1 must exceed the quoted quantity"},
        {4, "Manufacturer's CAGE ", "12", "Optional QPL Manufacturer's CAGE should be 5 characters."},
        {5, "CAGE Code", "12", "Your CAGE code should be 5 characters."},
        {5, "City and State", "OH", "Your company city and state is required."},
        {6, "Taxpayer Id No (TIN)", "123", "IQS requires a Taxpayer Id Number (9 digits)."},
        {7, "Supplies Inspection CAGE Code", "1AB", "Material inspection CAGE code should be 5 characters."},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.box.toStdString());
        // A price of 5 and 30 days let the first page pass, so that the later pages can be
        // reached; the two cases with no pages before them then spoil that page.
        const Completion outcome = in_wizard(prepare({{"up1_qtb", 5}, {"aro1_qtb", 30}}), [&] {
            for (int page = 0; page < failure.pages_before; ++page)
                user.click("Next");
            user.type(failure.box, failure.typed);
            user.click("Next");
            // Only the beginning is compared, as a message may run on past the text listed here.
            EXPECT_TRUE(user.status().startsWith(failure.message)) << user.status().toStdString();
            EXPECT_EQ(user.focused(), failure.box);
            user.click("Cancel");
        });
        EXPECT_FALSE(outcome);
    }
}

TEST_F(QuoteWizard, CancelLeavesNothingBehind)
{
    const auto work_files = [] { return QDir(pub.pub_temp.text()).entryList(QDir::Files); };
    const QStringList before = work_files();
    // The files are listed before the work is prepared, and the work is gone once in_wizard has
    // returned, so a file left by either the preparation or the consolidation would show in the
    // second listing.
    const Completion outcome = in_wizard(with_contract_lines(), [&] {
        user.click("Next");
        user.click("Special");
        user.click("Consolidate Production CLINs");
        user.click("Cancel");
    });
    EXPECT_THAT(outcome, completes(1, "Quote process cancelled."));
    EXPECT_FALSE(newest_quote_line(71));
    EXPECT_EQ(work_files(), before);
}

TEST_F(QuoteWizard, AnAlternateProductMakesAnAlternateBid)
{
    EXPECT_TRUE(in_wizard(with_contract_lines(), [&] {
        user.type("2.5");
        user.type("delivery 1", "30");
        user.click("Next");
        // No bid type is clicked in this test: this choice alone turns the quote into type 2, and
        // the status colour marks it.
        user.choose("Part Number Offered", "Alternate Product");
        EXPECT_EQ(user.status_colour(), QColor(0, 255, 255));
        user.type("Part Number", "alt-1");
        user.type("Manufacturer's CAGE", "0aaaa");
        // The typed number has joined the list, in capitals and at its sorted place.
        const QStringList part_numbers = user.entries("Part Number");
        EXPECT_THAT(part_numbers, testing::Contains("ALT-1"));
        EXPECT_TRUE(std::ranges::is_sorted(part_numbers)) << part_numbers.join(' ').toStdString();
        user.click("Back");
        user.look("wizard_01_bid_board");
        user.click("Next");
        // This list is offered only now that the bid is an alternate; the reason is stored as QP
        // in p0301_qtb.
        user.choose("Alternate bid reason", "Offered by the full pack");
        user.look("wizard_02_alternate");
        finish_and_save("Add Quote");
    }));
    EXPECT_EQ(columns(saved(), "bidtyp_qtb p0301_qtb mcage_qtb pn_qtb"), "2|QP|0AAAA|ALT-1");
}

TEST_F(QuoteWizard, SpecialPricesAreKeptUntilAPricePageIsUsed)
{
    EXPECT_TRUE(in_wizard(with_contract_lines(), [&] {
        user.click("Special");
        EXPECT_THAT(user.column("CLIN"), ElementsAre("0001", "0003", "0002"));
        // No line has a price yet, so the page cannot be left forwards.
        EXPECT_FALSE(user.is_enabled("Next"));
        user.type_in_cell(0, "CLINs/Unit Price", "2.3456");
        user.type_in_cell(0, "CLINs/DARO#2", "45");
        // Rows count from 0: entering the delivery of the first line has moved on to the second.
        EXPECT_EQ(user.current_row("CLIN"), 1);
        user.click("Next");
        EXPECT_EQ(user.status(), "Enter the unit price for CLIN 0003.");
        user.click_cell(0, "CLINs/DARO#2");
        user.click_cell(1, "CLINs/Unit Price");
        EXPECT_EQ(user.current_row("CLIN"), 1);
        user.type_in_cell(1, "CLINs/Unit Price", "2.5");
        user.click("FAT Waiver");
        user.type_in_cell(2, "CLINs/Unit Price", "500");
        user.type_in_cell(0, "Quoted Low Quantity", "1");
        user.type_in_cell(0, "Quoted High Quantity", "49");
        user.type_in_cell(0, "Price breaks/Unit Price", "10");
        // The next break starts one above the high quantity just entered, 49 + 1.
        EXPECT_EQ(user.column("Quoted Low Quantity")[1], "50");
        user.look("wizard_12");
        finish_and_save("Add Quote");
    }));
    EXPECT_EQ(columns(saved(), prices), "1|60|2.3456|45|0|0|0|1|500|60");

    expect_reference_to_change_alone(with_contract_lines());

    EXPECT_TRUE(in_wizard(with_contract_lines(), [&] {
        user.click("Special");
        // Recomputed from what was stored: 60 x 2.3456 is 140.736, shown as 140.74; 40 x 2.5 is
        // 100.00; 1 x 500 is 500.00.
        EXPECT_THAT(user.column("Extension"), ElementsAre("140.74", "100.00", "500.00"));
        EXPECT_EQ(user.column("Quoted High Quantity")[0], "49");
        user.click("Consolidate Production CLINs");
        EXPECT_THAT(user.column("CLINs/Quantity#2"), ElementsAre("100", "1"));
        user.click("Back");
        user.click("Finish");
        EXPECT_THAT(user.status(), contains("The basic quantity being quoted must be 100"));
        user.type("quantity 1", "100");
        finish_and_save("Update Quote");
    }));
    // Saving from the price page drops the special prices, which leaves both of these tables empty
    // in the stored note.
    EXPECT_THAT(saved().text("gennte_qtb"), contains("<bd9_tab></bd9_tab><bda_tab></bda_tab>"));
}

TEST_F(QuoteWizard, TheWaiversTheBreaksAndTheConsolidationAreChanges)
{
    // Finish on the first page is offered for a changed quote only, the later pages being in order.
    const struct {
        const char* name;
        bool is_change;
        std::function<void()> steps;
    } cases[] = {
        {"nothing", false, [] {}},
        {"special pricing seen", false, [&] { user.click("Special"); }},
        {"first waiver", true, [&] { user.click("FAT Waiver"); }},
        {"special waiver", true,
            [&] {
                user.click("Special");
                user.click("FAT Waiver");
            }},
        {"consolidation", true,
            [&] {
                user.click("Special");
                user.click("Consolidate Production CLINs");
            }},
        {"price break", true,
            [&] {
                user.click("Special");
                user.type_in_cell(0, "Quoted Low Quantity", "1");
            }},
    };
    for (const auto& [name, is_change, steps] : cases) {
        // Each case gets fresh work and ends in Cancel, so no change carries over into the next.
        const Completion outcome = in_wizard(with_contract_lines(), [&] {
            steps();
            // The button has to be read on the first page, and most of the steps end on the
            // special one.
            if (user.page() != "Price and Delivery")
                user.click("Back");
            EXPECT_EQ(user.is_enabled("Finish"), is_change) << name;
            user.click("Cancel");
        });
        EXPECT_FALSE(outcome);
    }
}

TEST_F(QuoteWizard, SpecialPricesThatTheFirstPageCannotShowSurviveAnotherEdit)
{
    const auto without_first_article = [&] {
        QuoteWork work = with_contract_lines();
        // Without a first-article quantity the third slot ends up with a price of 7 but a quantity
        // of 0, a pair that the second edit must leave alone.
        work.qb2_tab.set("fatqty_qb2", 0);
        return work;
    };
    EXPECT_TRUE(in_wizard(without_first_article(), [&] {
        user.click("Special");
        for (const int line : {0, 1, 2})
            user.type_in_cell(line, "CLINs/Unit Price", "7");
        user.type_in_cell(0, "CLINs/DARO#2", "0");
        finish_and_save("Add Quote");
    }));
    // Stops here if the stored line lacks these odd values, since the edit below would then prove
    // nothing.
    ASSERT_EQ(columns(saved(), "aro1_qtb qty3_qtb up3_qtb"), "0|0|7");

    expect_reference_to_change_alone(without_first_article());
}

TEST_F(QuoteWizard, ADownloadedItemIsQuotedOnTheBidBoardsTerms)
{
    Sandbox sandbox({"web"});
    sandbox.store_settings();
    putkey("check_internet_enabled", "yes");
    NoticeTables downloaded = *open_notice_tables(import_sample_notice(), NoticeUse::quoting);
    // Besides finding the item, this leaves the table on its row, from which the quantity and the
    // id are read at the end.
    ASSERT_TRUE(downloaded.items.locate([](const Fields& item) { return item.text("agency") == "DIBBS2"; }));

    user.expect_screen(wizard_title, [&] {
        EXPECT_EQ(user.text("Basic"), user.text("quantity 1"));
        user.look("wizard_01_downloaded");
        user.click("Special");
        user.click("Consolidate Production CLINs");
        // The entry is still open when the button is clicked.
        user.click_cell(0, "CLINs/Unit Price");
        user.type("7.25");
        // Going on from the special page skips the price page, so the two further clicks reach the
        // page with the foreign parts. It also has to take in the open entry, which the stored
        // 7.25 confirms.
        user.click("Next");

        user.click("Next");
        user.click("Next");
        user.click("Foreign Parts");
        user.choose("Country of Origin", "Germany");
        user.press(Qt::Key_Tab);
        // With the bid board's data the country settles this answer; without it the box stays at
        // "Not Applicable".
        EXPECT_EQ(user.text("Buy American End Product"), "Qualifying Country End Product");
        user.click("Duty Free Entry Requested");
        user.click("Finish");
        // Asking for duty free entry makes the amount compulsory, and Finish is held back until it
        // is typed.
        EXPECT_EQ(user.status(), "Please specify the duty amount paid.");
        user.type("Duty Amount in Offer", "1500");
        user.look("wizard_04_duty");
        finish_and_save("Add Quote");
    });
    ASSERT_TRUE(quote_item_function(false, downloaded));

    const Row stored = newest_quote_line(downloaded.items.integer("trn_id_a12")).value();
    EXPECT_EQ(stored.number("qty1_qtb"), downloaded.items.number("qty"));
    EXPECT_EQ(stored.number("up1_qtb"), 7.25_dec);
    EXPECT_THAT(stored.text("gennte_qtb"), contains("<dfrdpc>N</dfrdpc><dfdrpa>1500.00</dfdrpa>"));
    EXPECT_THAT(stored.text("gennte_qtb"), contains("<row><1>All</1><2>part</2>"));
}

TEST_F(QuoteWizard, AnIdpoIsPricedLineByLineAndItsClausesAreFilledIn)
{
    Sandbox sandbox({"web"});
    sandbox.store_settings();
    QuoteWork work = prepare();
    add_idpo_ranges(work);
    add_clauses(work);
    // The work is passed as a copy, yet the fill-ins are read from this object afterwards, so the
    // test relies on copies sharing their clause table.
    EXPECT_TRUE(in_wizard(work, [&] {
        user.click("Bid with exception");
        user.type("Unit Price 1", "12.5");
        user.type("Delivery 1", "30");
        user.type("Unit Price 3", "13");
        EXPECT_EQ(user.text("Extension 1"), "125.00");
        user.click("Next");
        // The second price was left blank and counts as the first, 12.5. A third price of 13 is
        // therefore too high, while 11 passes.
        EXPECT_EQ(user.status(), "The 3rd unit price exceeds the 2nd.");
        EXPECT_EQ(user.focused(), "Unit Price 3");
        user.type("Unit Price 3", "11");
        user.look("wizard_11");
        // Next goes through the line items one by one before it leaves this page.
        user.click("Next");
        EXPECT_EQ(user.text("Line Item"), "0002");
        user.type("Unit Price 1", "9");
        user.click("Next");

        user.click("Next");
        user.click("Next");
        EXPECT_EQ(user.status(), "FAR 52.219-1 dated 04/01/05 fill-in block 1 of 2 is required.");
        EXPECT_EQ(user.focused(), "Fill-In");
        user.type("Fill-In", "Dayton, OH");
        user.click("Show Clause");
        user.click("Use as default");
        user.look("wizard_10");
        user.click("Next");
        // The second block belongs to the same clause, so its text is there without another click
        // on "Show Clause".
        EXPECT_THAT(user.text("Clause"), contains("PLACE OF PERFORMANCE"));
        user.type("Fill-In", "None");
        user.click("Next");
        // The third block belongs to another clause, and the default chosen for the first does not
        // spread to it.
        EXPECT_FALSE(user.is_checked("Use as default"));
        user.type("Fill-In", "No royalty");
        finish_and_save("Add Quote");
    }));
    // Two blocks showed the clause, but its text was requested once.
    EXPECT_EQ(sandbox.requests().size(), 1);
    EXPECT_THAT(columns_of_rows(work.cbb_tab, "fildin_cbb"), ElementsAre("Dayton, OH", "None", "No royalty"));
    EXPECT_EQ(columns(saved(), prices), "3|10|12.5|30|20|12.5|30|30|11|30");
}

} // namespace tw::test
