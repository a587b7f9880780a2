#include "core/key_store.h"
#include "core/pub.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "support/program/program_screens.h"
#include "support/program/sample_notices.h"
#include "support/program/sandbox.h"
#include "support/test_printers.h"
#include "viewer/screens/viewer_screen.h"
#include "web/browser_function.h"
#include "web/page_contents.h"
#include "web/screens/consent.h"

#include <QtTest/qtest.h>

namespace tw::test {
namespace {

using namespace std::chrono_literals;

bool comes_true(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 60'000);
}

Values item(const char* agency, const char* sol_no)
{
    return {{"agency", agency}, {"solicit_id", sol_no}, {"nsn", "5330-01-900-0001"}, {"desc", "GASKET"},
        {"isudte_a12", QDate(2026, 3, 1)}, {"close_date", QDate(2026, 3, 30)}};
}

class Internet : public ProgramScreens {
protected:
    Internet() { sandbox.store_settings(); }

    void on_the_page(std::vector<Values> items, const std::function<void()>& steps)
    {
        add_notice({.items = std::move(items)});
        user.expect_screen("101-1", [&] {
            user.click("Internet");
            steps();
            user.click_close_box();
        });
        EXPECT_TRUE(ref_no_to_sol_form("101-1"));
    }

    /// Waits for the request, and long enough after it for a repetition to show.
    void expect_once(const QString& site, const QString& request)
    {
        const auto count = [&] { return sandbox.requests(site).filter(request).size(); };
        EXPECT_TRUE(comes_true([&] { return count() > 0; }))
            << request.toStdString() << " is not among " << sandbox.requests(site).join('\n').toStdString();
        QTest::qWait(700);
        EXPECT_EQ(count(), 1) << request.toStdString();
    }

    Sandbox sandbox{{"agencies"}};
};

TEST_F(Internet, TheBidBoardIsSearchedThroughItsWarningPage)
{
    on_the_page({item("DIBBS2", "SPE7M1-26-T-0001"), item("NAVY", "N00104-26-Q-0002")}, [&] {
        expect_once("bid_board", "POST /dodwarning.aspx?goto=%2Frfq%2Frfqrec.aspx%3Fsn%3DSPE7M126T0001");
        user.click("Awards");
        EXPECT_TRUE(pub.pub_dla_consent_flag);
        expect_once("bid_board", "POST /Awards/ category=nsn&value=5330019000001");
        user.click("RFQ");
        expect_once("bid_board", "POST /RFQ/ category=sol&value=SPE7M126T0001");
        user.look("viewer-internet");

        dialogs.expect_picker(folder / "saved.htm");
        user.click("Save");
        EXPECT_EQ(user.status(), "Save request completed.");
        EXPECT_TRUE(read_file(folder / "saved.htm").contains("RFQ Search"));
        user.click("next");
        expect_once("services", "soln=N0010426Q0002");
        user.click("Drawings");
        EXPECT_EQ(user.status(), "Web host not available for NAVY");
        EXPECT_FALSE(user.is_enabled("Home"));
    });
}

TEST_F(Internet, APageIsPrintedAndFollowsTheCurrentItem)
{
    TestPrinters printers;
    on_the_page({item("ARMY", "W56HZV-26-T-0001").set("homurl_a12", "file:///etc/passwd"),
                    item("NAVY", "N00104-26-Q-0002")},
        [&] {
            expect_once("services", "W56HZV26T0001");
            // The viewer has a tab of the same caption.
            for (QPushButton* button : user.screen().widget().findChildren<QPushButton*>()) {
                if (button->text() == "Print" && button->isVisible())
                    button->click();
            }
            EXPECT_EQ(user.status(), "Print request completed.");
            EXPECT_EQ(printers.jobs.size(), 1);

            user.click("next");
            expect_once("services", "N0010426Q0002");
            // This page's filter is its own, and does not hold up the other's step.
            user.click("selected");
            user.click("solicitation text");
            user.click("prior");
            user.click("Internet");
            EXPECT_TRUE(
                comes_true([&] { return sandbox.requests("services").filter("W56HZV26T0001").size() == 2; }));
        });
}

TEST_F(Internet, EachKindOfDrawingsIsReachedThroughItsLogin)
{
    const std::vector items{item("DSCC", "X1-1"), item("DSCR", "X2-2"), item("DISC", "X3-{3}"),
        item("DIBBS2", "X4-4"), item("DIBBS2", "X5-5").set("isudte_a12", QDate(2006, 10, 10)),
        item("DIBBS2", "X6-6").set("isudte_a12", QDate(2006, 10, 9))};
    on_the_page(items, [&] {
        user.click("Drawings");
        expect_once("packages", "/Bidset/package.asp?sol_num=X11");
        user.click("next");
        expect_once("tdmd", "new_receive.asp?c_nsn=5330-01-900-0001&p_coid=000000041700");
        user.click("next");
        expect_once("abi", "found.jsp?sol_no=X3%7B3%7D");
        expect_once("abi", "dwg_sel.jsp?loc_cd=DSCP&nsn=5330019000001&sol_no=X3%7B3%7D");
        user.click("next");
        expect_once("pdmi", "fol_de.htm?p_sol_no=X44");
        dialogs.expect_picker(folder / "documents.zip");
        user.click("next");
        EXPECT_TRUE(comes_true([&] { return (folder / "documents.zip").exists(); }));
        // Before the document folders, the bid board kept the drawings.
        user.click("next");
        expect_once("packages", "/Bidset/package.asp?sol_num=X66");
    });
}

TEST_F(Internet, RefusedLoginsAndStalledSitesLeaveAScreenThatWorks)
{
    putkey("dscrpw_x01", "wrong");
    putkey("pdmi_password", "wrong");
    sandbox.set_fault("packages", Fault::stall);
    on_the_page({item("DSCC", "X1"), item("DSCR", "X2"), item("DIBBS2", "X3")}, [&] {
        user.click("Drawings");
        expect_once("packages", "X1");
        user.click("next");
        expect_once("tdmd", "tdmd_call_sol.asp");
        user.click("next");
        EXPECT_TRUE(comes_true([&] { return !sandbox.requests("pdmi").isEmpty(); }));
        QTest::qWait(700);
        EXPECT_THAT(sandbox.requests("pdmi").filter("p_sol_no"), testing::IsEmpty());
    });
}

TEST_F(Internet, ALoginWhosePasswordCannotBeReadHereIsNotTried)
{
    erase_file(user_configuration_folder() / "secret.key");
    const QString tdmd = unreadable_password("dscrpw_x01");
    const QString pdmi = unreadable_password("pdmi_password");
    EXPECT_THAT(tdmd, contains("The stored DSCR TDMD password cannot be read here."));
    EXPECT_THAT(pdmi, contains("The stored BSM PDMI password cannot be read here."));
    on_the_page({item("DSCR", "X2"), item("DIBBS2", "X3")}, [&] {
        user.click("Drawings");
        EXPECT_TRUE(comes_true([&] { return user.status() == tdmd; })) << user.status().toStdString();
        user.click("next");
        EXPECT_TRUE(comes_true([&] { return user.status() == pdmi; })) << user.status().toStdString();
    });
    EXPECT_THAT(sandbox.requests("tdmd"), testing::IsEmpty());
    EXPECT_THAT(sandbox.requests("pdmi"), testing::IsEmpty());
}

TEST_F(Internet, APageThatIsNoHtmlIsSavedWhenItsDownloadHasEnded)
{
    sandbox.serve("notes.txt", "Nuts and bolts", "services");
    const QString notes = sandbox.setting("neco_home_url") + "notes.txt";
    on_the_page({item("ARMY", "W56HZV-26-T-0001").set("homurl_a12", notes)}, [&] {
        expect_once("services", "GET /notes.txt");
        sandbox.set_fault("services", Fault::cut, "notes");
        dialogs.expect_picker(folder / "cut.txt");
        user.click("Save");
        EXPECT_TRUE(comes_true([&] { return user.status() == "Save request failed."; }));

        sandbox.set_fault("services", Fault::none);
        dialogs.expect_picker(folder / "notes.txt");
        user.click("Save");
        EXPECT_TRUE(comes_true([&] { return user.status() == "Save request completed."; }));
        EXPECT_EQ(read_file(folder / "notes.txt"), "Nuts and bolts");
        EXPECT_EQ(dialogs.pickers.back().start.resolved(), (pub.pub_desktop / "notes.txt").resolved());
    });
}

TEST_F(Internet, AWarningPageThatAnswersAgreeWithItselfIsAgreedToOnceALoad)
{
    const auto agreements = [&] {
        return sandbox.requests("bid_board").filter("POST /dodwarning.aspx").size();
    };
    sandbox.serve("dodwarning.aspx", "<form method=post><input type=submit id=butAgree value=Agree></form>",
        "bid_board");
    on_the_page(
        {item("DIBBS2", "SPE7M1-26-T-0001")}, [&] { expect_once("bid_board", "POST /dodwarning.aspx"); });

    const qsizetype before = agreements();
    EXPECT_TRUE(set_dla_consent_flag(false, 100ms));
    // The first load and seven reloads.
    EXPECT_LE(agreements() - before, 8);
}

TEST_F(Internet, TheErrorPageOfALoginKeepsNoPassword)
{
    Browser browser;
    int loads = 0;
    browser.on_document_complete = [&](const QString&) { ++loads; };
    browser.navigate(sandbox.setting("dibbs_home_url") + "dodwarning.aspx");
    ASSERT_TRUE(comes_true([&] { return loads == 1; }));

    browser.navigate("http://me:s3cret@127.0.0.1:1/validateMe.asp?UserID=a&PasswordT=s3cret");
    QString page;
    ASSERT_TRUE(comes_true([&] {
        return (page = outerhtml_to_string(browser).value_or({}))
            .contains("from 127.0.0.1 could not be loaded");
    }));
    EXPECT_FALSE(page.contains("PasswordT")) << "The screen and the printer would show its value.";
    QTest::qWait(300);
    EXPECT_EQ(loads, 1);
}

TEST_F(Internet, ThereIsNoConsentWhenTheBidBoardNeverAnswers)
{
    EXPECT_THAT(set_dla_consent_flag(false, 10s), completes(0, "DLA Web connection consent given."));
    // It came from the home page at the first try, and not from a reload or the time-out.
    expect_once("bid_board", "GET /dodwarning.aspx");
    expect_once("bid_board", "GET /default.aspx");
    EXPECT_THAT(set_dla_consent_flag().text(), contains("DLA consent established "));
    sandbox.stop();
    EXPECT_THAT(set_dla_consent_flag(true, 100ms).text(), contains("Can't connect to 'http://127.0.0.1:"));
    EXPECT_FALSE(pub.pub_dla_consent_flag);
}

TEST_F(Internet, OperationsWorkAPageByNameAndKeepNoPassword)
{
    sandbox.serve("form.htm",
        "<form name=f action='form.htm?UserID=a&PasswordT=s3cret'><input name=q value='a b' tabindex=4>"
        "<input type=password id=pw value=s3cret><input type=radio name=r></form><p id=p></p>"
        "<a href='http://me:s3cret@h/'>2</a><a href='javascript:void(document.f.q.value=\"two\")'><b>2</b></a>",
        "services");
    Browser browser;
    bool has_loaded = false;
    browser.on_document_complete = [&](const QString&) { has_loaded = true; };
    browser.navigate(sandbox.setting("neco_home_url") + "form.htm");
    ASSERT_TRUE(comes_true([&] { return has_loaded; }));

    const std::pair<QStringList, QString> cases[]{
        {{"put_form_value", "f", "q", "');x('"}, "'');x('' pasted into form 'f' field 'q'."},
        {{"get_field_value", "q"}, "'');x('' copied from field 'q'."},
        {{"get_form_field_value", "g", "q"}, "Form 'g' not found in Browser Object. Get value failed."},
        {{"put_form_value", "f", "z", "1"}, "Form 'f' doesn't contain field 'z'."},
        {{"get_field_id_value", "p"}, "Field id 'p' doesn't have value property in Browser Object."},
        {{"get_field_id_value", "pw"}, "'********' copied from field id 'pw'."},
        {{"put_field_value", "pw", "n3w"}, "'********' pasted into field 'pw'."},
        {{"get_field_tabindex", "q"}, "'4' is the tabindex for field 'q'."},
        {{"set_radio_checked", "r"}, "HTML radio button 'r' checked."},
        {{"accept_dla_consent"}, "Click failed on button 'butAgree'."},
        {{"login_to_dla_form", "me", "s3cret"}, "Can't paste into HTML field id 'ctl00_cph1_txtUserID'."},
        {{"get_next_javascript_page", "2"}, "No 'javascript' link found."},
        {{"get_next_javascript_page", "1"}, "'javascript' link found at row 2, page 2."},
        {{"fly"}, "Unknown browser_function 'fly'."},
    };
    for (const auto& [call, text] : cases)
        EXPECT_EQ(browser_function(call.first(), browser, call.mid(1)).text(), text);
    EXPECT_TRUE(
        comes_true([&] { return browser_function("get_field_value", browser, {"q"})->text() == "two"; }));

    QStringList values;
    const Table inventory = browser_to_bcg_tab(browser);
    for (const Row field : inventory.rows())
        values << field.text("getval_bcg") << field.text("fldstr_bcg");
    EXPECT_EQ(values.value(0), "two");
    EXPECT_THAT(values.filter("s3cret"), testing::IsEmpty());

    dialogs.expect_picker(folder / "saved/page.htm");
    EXPECT_TRUE(save_and_copy_file(browser, folder / "saved/", "page.htm", folder.path()));
    EXPECT_FALSE(read_file(folder / "page.htm").contains("s3cret"));
    EXPECT_THAT(browser_function("submit_form", browser).completion(),
        completes(0, "Form 'item(0)' has been submitted."));
}

} // namespace
} // namespace tw::test
