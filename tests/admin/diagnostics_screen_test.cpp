/*
 * Drives the diagnostics screen against a sandbox that stands in for the web and FTP servers. The
 * fixture points the program's settings at the sandbox before a screen opens. The tests then cover
 * the checks made on opening, the storing of settings, the list of downloads and the developers'
 * tools, and one of them stops the sandbox to see the screen without a connection.
 */
#include "intake/notice_store.h"
#include "support/program/program_screens.h"
#include "support/program/sandbox.h"

#include <QImage>
#include <QtTest/qtest.h>

namespace tw::test {
namespace {

using testing::Contains;
using testing::Not;

class Diagnostics : public ProgramScreens {
protected:
    // The sandbox is a member, so it is already built when this body stores its settings.
    Diagnostics() { sandbox.store_settings(); }

    Sandbox sandbox{{"web", "ftp"}, {"size=5"}};
};

TEST_F(Diagnostics, RunsItsChecksAndStoresEachSettingAsItIsLeft)
{
    // An old spelling of the choice. Opening the screen stores it again as "Not Visible".
    putkey("http_download_type", "Not Visable");
    const QString home = getkey("tarnwick_home_url");
    in_screen("Diagnostics", [&] {
        EXPECT_EQ(user.status(), "Tarnwick Diagnostic test completed");
        EXPECT_EQ(user.text("Latest Tarnwick Version"), "3.00.091613");
        EXPECT_EQ(user.text("Run Facility"), "Run function operational.");
        EXPECT_EQ(user.text("Decompress Facility"), "Decompress works");
        EXPECT_EQ(getkey("http_download_type"), "Not Visible");
        EXPECT_FALSE(user.sees("Tools"));
        user.look("diagnostics-general");

        user.click("Test");
        EXPECT_EQ(sandbox.received("ftp").size(), 1);

        user.type("Tarnwick Home Page", "http://new.invalid/");
        user.press(Qt::Key_Tab);
        EXPECT_EQ(user.status(), fmt("Tarnwick home page changed from %1 to http://new.invalid/", home));
        EXPECT_THAT(user.entries("Tarnwick Home Page"), Contains("http://new.invalid/"));
        user.type("Tarnwick Query Hostname", "http://query.invalid/");
        // Taking the focus away is what stores the host name, with no button pressed. The Up key
        // then moves the choice from "Not Visible" to "DOS Window".
        user.find("Tarnwick Web Interface")->setFocus();
        user.press(Qt::Key_Up);
    });
    EXPECT_EQ(getkey("tarnwick_home_url"), "http://new.invalid/");
    EXPECT_EQ(getkey("tarnwick_web_query_url"), "http://query.invalid/");
    EXPECT_EQ(getkey("http_download_type"), "DOS Window");
}

TEST_F(Diagnostics, OpensWithoutAConnectionAndListsNoPassword)
{
    sandbox.stop();
    // All four must exist, or their absence from the list would prove nothing. Names with "_x01"
    // or "password" are kept out, and zip_sw shows that the list is otherwise filled.
    for (const char* name : {"zip_sw", "coname_x01", "pdmi_password", "other_password"})
        putkey(name, "PKZIP");
    in_screen("Diagnostics", [&] {
        EXPECT_THAT(user.text("Latest Tarnwick Version"), contains("Unable to connect"));
        user.look("diagnostics-offline");
        user.click("Parameters");
        const QStringList names = user.column("Parameter Name");
        EXPECT_THAT(names, Contains("zip_sw"));
        EXPECT_THAT(names, Not(Contains(testing::AnyOf(contains("_x01"), contains("password")))));
        user.look("diagnostics-parameters");

        user.click("Downloable Files");
        EXPECT_EQ(user.status_colour(), Qt::yellow);
        EXPECT_FALSE(user.is_enabled("Import Download"));
    });
    // The screen must not leave its table open when it closes.
    EXPECT_FALSE(find_table("sys_inf"));
}

TEST_F(Diagnostics, ImportsTheSelectedOrTheNextFile)
{
    in_screen("Diagnostics", [&] {
        user.click("Downloable Files");
        EXPECT_EQ(user.status(), "5 downloadable files.");
        EXPECT_EQ(user.column("Reference No.").first(), "105-417");
        EXPECT_EQ(user.current_row("Reference No."), 4);
        user.look("diagnostics-downloads");

        user.double_click_header("Reference No.");
        user.click_cell(2, "Reference No.");
        user.click("Import Download");
        EXPECT_TRUE(find_notice("103-417"));
        // Goes on from the file just imported: after 103-417 comes 104-417.
        user.click("One new");
        user.click("Import Download");
        EXPECT_TRUE(find_notice("104-417"));

        user.click("Contracts");
        user.click("View Downloads");
        EXPECT_FALSE(user.is_enabled("Selected"));
    });
}

TEST_F(Diagnostics, OffersToolsToDevelopers)
{
    // Set before the screen opens. Without the flag the Tools page is not shown, as the first test
    // checks.
    pub.pub_development_flag = true;
    const Path drawing = folder / "drawing.png";
    QImage image(400, 300, QImage::Format_RGB32);
    // One plain colour, so that a single pixel is enough to recognise the drawing below.
    image.fill(Qt::darkCyan);
    image.save(drawing.text());
    in_screen("Diagnostics", [&] {
        user.click("Tools");
        user.click("SetUp");
        EXPECT_THAT(user.status(), contains("SetUp Utility Form requested."));

        user.choose("Viewer", "Spicer");
        dialogs.expect_picker({});
        user.click("View");
        EXPECT_EQ(user.status(), "View file request cancelled.");
        // One picker is expected for two clicks, so the second must go on with the file chosen at
        // the first. The browser below uses it again.
        dialogs.expect_picker(drawing);
        user.click("View");
        user.click("View");
        EXPECT_EQ(user.status(), fmt("View '%1' via Spicer started.", drawing));
        user.look("diagnostics-tools");

        user.choose("Viewer", "Browser");
        user.click("View");
        EXPECT_EQ(user.status(), fmt("View '%1' via Browser started.", drawing));
        const auto shows_drawing = [&] {
            const QImage shown = user.screen().widget().grab().toImage();
            return shown.pixelColor(shown.rect().center()) == Qt::darkCyan;
        };
        // The browser draws in its own time, so the middle pixel is looked at repeatedly, for up
        // to 60 seconds.
        EXPECT_TRUE(QTest::qWaitFor(shows_drawing, 60'000));
        user.look("diagnostics-browser");
    });
}

} // namespace
} // namespace tw::test
