/*
 * Runs the library screen against a sandbox that stands in for the web and FTP servers and can be
 * told to refuse connections. The fixture stores the settings and offers the steps that the tests
 * share: open the screen, send a query, list solicitations and check a notice. The tests follow a
 * query from the key field through the request to the tables on the pages, and an upload as far as
 * the file that the server received. Faults are switched on and off in mid-screen, so each test
 * also checks what the user still sees afterwards.
 */
#include "library/screens/library_screen.h"
#include "platform/base/files.h"
#include "support/program/program_screens.h"
#include "support/program/sandbox.h"

namespace tw::test {
namespace {

using testing::Not;

// A bushing with two part numbers and six past purchases, for which four of the sample notices ask.
constexpr char bushing[] = "3120-00-962-9630";

// Gives each test a sandbox and stored settings. The sandbox is a member, so it exists before the
// constructor body stores its settings.
class Library : public ProgramScreens {
protected:
    Library()
    {
        sandbox.store_settings();
        // Stored with a leading blank and in lower case on purpose: the uploaded request must
        // carry it as 1AB23.
        putkey("cage_x01", " 1ab23");
    }

    void in_library(const std::function<void()>& steps) { in_screen("Tarnwick Library", steps); }

    // Sends the query with the Return key from the key field, so no button needs to be named.
    void query(const QString& kind, const QString& key)
    {
        user.click(kind);
        user.type("Key", key);
        user.press(Qt::Key_Return);
    }

    // Goes back to the part page first, so that it can be called again from any page within a
    // test.
    void list_solicitations()
    {
        user.click("Part Query");
        query("NSN", bushing);
        user.click("Solicitations");
    }

    // A notice is told from an ordinary status by its yellow colour. With an empty text only the
    // colour is checked, since every status contains the empty text.
    void expect_notice(const QString& text)
    {
        EXPECT_THAT(user.status(), contains(text));
        EXPECT_EQ(user.status_colour(), QColor(255, 255, 0));
    }

    // Counts by script name in the sandbox's log, which tells a fresh download from a history that
    // was kept.
    qsizetype history_requests() const { return sandbox.requests().filter("niin_to_ph_view").size(); }
    // Reads the marks from top to bottom as shown, so the result changes with the sort order as
    // well as with the marks.
    QString marks() { return user.column("Add").join(""); }

    Sandbox sandbox{{"web", "ftp"}};
};

TEST_F(Library, FindsPartsAndKeepsThemThroughAFailure)
{
    in_library([&] {
        EXPECT_EQ(user.focused(), "Key");
        EXPECT_FALSE(user.is_enabled("Procurement History"));
        EXPECT_FALSE(user.is_enabled("Solicitations"));
        query("Generic P/N", "rs");
        user.look("library-parts");
        // The second double click on the same header must not turn the order round: the column
        // stays ascending with the first row current.
        user.double_click_header("NSN");
        user.double_click_header("NSN");
        EXPECT_TRUE(std::ranges::is_sorted(user.column("NSN")));
        EXPECT_EQ(user.current_row("NSN"), 0);

        query("NSN", bushing);
        EXPECT_EQ(user.status(), "2 Part Number records.");
        // A refused connection must leave the two rows of the previous query in place, and the
        // message must not show the request's password parameter, lgp.
        sandbox.set_fault("web", Fault::refuse);
        query("Exact P/N", "A71200");
        expect_notice("Unable to download Web page-");
        EXPECT_THAT(user.status(), Not(contains("lgp")));
        EXPECT_EQ(user.column("Part Number"), QStringList({"A-76629-52", "RS-32622-76"}));

        sandbox.set_fault("web", Fault::none);
        // A search without a match, unlike a failure, does empty the list. The history page can
        // still be opened, but has no part number and 0 records.
        query("Exact P/N", "A712");
        expect_notice("No match on exact P/N A712");
        EXPECT_FALSE(user.is_enabled("Solicitations"));
        user.click("Procurement History");
        EXPECT_EQ(user.text("Part Number"), "");
        EXPECT_EQ(user.status(), "0 Procurement History records.");
    });
}

TEST_F(Library, FetchesAHistoryOnceForANiinButAgainAfterAFailure)
{
    in_library([&] {
        query("NSN", bushing);
        sandbox.set_fault("web", Fault::refuse);
        user.click("Procurement History");
        expect_notice("Unable to download Web page-");
        // The page opens for the chosen part even though its download failed, but without a
        // purchases table.
        EXPECT_EQ(user.text("NSN"), bushing);
        EXPECT_FALSE(user.sees("Purchases"));

        sandbox.set_fault("web", Fault::none);
        // Going back and opening the page again must repeat the download, as a failure may not be
        // remembered as an empty history.
        user.click("Part Query");
        user.click("Procurement History");
        EXPECT_EQ(user.status(), "6 Procurement History records.");
        user.look("library-history");

        user.click("Part Query");
        user.click_cell(1, "Part Number");
        user.click("Procurement History");
        EXPECT_EQ(user.text("Part Number"), "RS-32622-76");
        // The two requests are the refused one and its repeat. The second part number has the same
        // NIIN, so it is served from the history already fetched.
        EXPECT_EQ(history_requests(), 2);

        user.click("Part Query");
        query("Exact P/N", "A71200");
        user.click("Procurement History");
        EXPECT_EQ(user.column("Unit Price"), QStringList({"11.500", "11.470"}));
        user.double_click_header("Unit Price");
        user.double_click_header("Date");
        EXPECT_EQ(user.column("Date"), QStringList({"04/18/25", "10/30/24"}));
    });
}

TEST_F(Library, FindsOrganizationsAndTheirSolicitations)
{
    in_library([&] {
        user.click("Organization Query");
        query("Name", "Net");
        expect_notice("No match on name Net");
        query("Name", "Netherby");
        user.click("Solicitations");
        expect_notice("No solicitation found.");
        // With nothing to list, the user stays on the page where the query was made.
        EXPECT_EQ(user.page(), "Organization Query");

        query("CAGE", "0K7R2");
        EXPECT_EQ(user.status(), "1 entity Number records.");
        user.look("library-organizations");
        user.click("Solicitations");
        EXPECT_EQ(user.page(), "Solicitations");
        // The request must name the organization as the source, not the part page's last key.
        EXPECT_THAT(sandbox.requests().last(), contains("&srctyp=j02&idnsrc=1"));
        user.look("library-solicitations");

        user.click("Part Query");
        user.press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(user.page(), "Organization Query");
    });
}

TEST_F(Library, MarksAndSortsSolicitations)
{
    // Keeps the upload button disabled even though the list opens with marked rows.
    putkey("zestor_upload_type", "disabled");
    in_library([&] {
        list_solicitations();
        EXPECT_FALSE(user.is_enabled("Upload Request"));
        // Four of the five rows come marked. After sorting by closing date the unmarked row is on
        // top, so the marks have moved with their rows.
        EXPECT_EQ(marks(), "[x][x][x][x][ ]");
        user.double_click_header("Closing");
        EXPECT_EQ(marks(), "[ ][x][x][x][x]");

        user.double_click_header("Add");
        user.click_cell(4, "NSN");
        user.click("Invert Selection");
        // Inverting changes all five rows, so four marks become one. That mark and the current row
        // must both end up at the top.
        EXPECT_EQ(user.status(), "5 solicitations have been updated.");
        EXPECT_EQ(marks(), "[x][ ][ ][ ][ ]");
        EXPECT_EQ(user.current_row("Add"), 0);

        user.click("Select All");
        // Select All counts only the rows that it changes: four when one is already marked, then
        // none, which is reported as a notice.
        EXPECT_EQ(user.status(), "4 solicitations have been selected.");
        user.click("Select All");
        expect_notice("0 solicitations have been selected.");
    });
}

TEST_F(Library, SendsTheMarkedRowsAlsoAfterAFailureAndLeavesNoPassword)
{
    // Cut to 16 characters, because that is as much of the password as the uploaded file is
    // expected to hold.
    const QString password = getkey("lgpass_x01").left(16);
    in_library([&] {
        list_solicitations();
        // These clicks take away the marks of the second and third rows, which leaves the first
        // and fourth to be sent.
        user.click_cell(1, "Add");
        user.click_cell(2, "Add");
        // The refused upload must keep the marks, so that a second click sends the same rows
        // without marking them again.
        sandbox.set_fault("ftp", Fault::refuse);
        user.click("Upload Request");
        expect_notice("");
        sandbox.set_fault("ftp", Fault::none);
        user.click("Upload Request");
        EXPECT_EQ(user.status(), "Solicitation request R01-A0000002 has been uploaded.");
        EXPECT_EQ(user.text("Reference No."), "R01-A0000002");
        EXPECT_FALSE(user.is_enabled("Upload Request"));
        // The password is needed in the uploaded file only, so no table that is still open may
        // hold it once the upload is done.
        for (const Table& table : open_tables()) {
            if (table.has_column("lgpass_cdj")) {
                EXPECT_EQ(table.text("lgpass_cdj"), "");
            }
        }

        // The sent list is closed to further uploads, but a fresh listing opens both buttons
        // again.
        list_solicitations();
        EXPECT_TRUE(user.is_enabled("Upload Request") && user.is_enabled("Select All"));
    });
    // Checked after the screen has closed: the request file was built with the password in it, so
    // no copy may remain in the temporary folder.
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());

    const Path arrived = sandbox.folder() / "received/ftp" / sandbox.received("ftp").keys().value(0);
    const QString sent = fmt("R01-A0000002 %1 %2 1AB23", getkey("lgnnam_x01"), password);
    // Reads the received file with a separate DBF reader, so an error shared by the program's own
    // writing and reading would still show.
    EXPECT_EQ(python(R"(import dbfread, sys
for row in dbfread.DBF(sys.argv[1], lowernames=True):
    print(*map(row.get, ("sol_no_j07", "reqref_cdj", "lgnnam_cdj", "lgpass_cdj", "rqcage_cdj"))))",
                  {arrived.resolved()}),
        fmt("SPE5E4-26-T-2530 %1\nSPE5E4-26-T-1030 %1\n", sent));
}

TEST_F(Library, ShowsARefusedLoginAndAReplyWithoutItsColumns)
{
    // The steps are set up before web_library opens the screen, here with a login that the sandbox
    // refuses. Closing the window lets that call return.
    user.expect_screen("Tarnwick Library", [&] {
        query("NSN", bushing);
        expect_notice("Invalid login or password.");
        user.click_close_box();
    });
    web_library({get_tarnwick_query_parms().address, "stranger", "guess"});

    const QByteArray body = "Tarnwick_view_out,001000010001idnj02_j02I";
    // The length is taken from the body, 41 characters and so written as 041, which keeps the
    // reply well formed if the body is edited. What is wrong with it is only that the screen's
    // columns are absent.
    const QByteArray reply = body + '0' + QByteArray::number(body.size()) + "021Tarnwick_view_out_end";
    sandbox.serve("Queries/src_to_j08_view.asp", reply);
    sandbox.serve("Queries/code_to_entity_view.asp", reply);
    in_library([&] {
        list_solicitations();
        expect_notice("Unable to list the reply-");
        user.click("Organization Query");
        query("CAGE", "0K7R2");
        expect_notice("Unable to list the reply-");
    });

    // With the address and login settings blank, the query must end in a notice naming the page
    // that could not be fetched.
    for (const char* setting : {"tarnwick_web_query_url", "lgnnam_x01", "lgpass_x01"})
        putkey(setting, "");
    in_library([&] {
        query("NSN", bushing);
        expect_notice("Unable to download Web page-Queries/niin_to_mcr_view.asp");
    });
}

} // namespace
} // namespace tw::test
