/*
 * Works through the maintenance screen: saving the backup settings, asking for a backup on exit,
 * restoring a chosen archive, and scaling the screen to the display. The tests of backup and
 * restore use the full set of screens with scripted dialogs, where each expected answer must be
 * set before the click that raises the question. The scaling tests make a user for a display of a
 * given size and compare widths and font sizes.
 */
#include "admin/backup.h"
#include "admin/screens/maintenance_screen.h"
#include "core/run.h"
#include "intake/screens/notice_list_screen.h"
#include "platform/base/files.h"
#include "support/program/program_screens.h"

namespace tw::test {
namespace {

using Maintenance = ProgramScreens;

const QString generations = "BackUp generations (3 recommended)";

TEST_F(Maintenance, SavesTheSettingsAndAsksForTheExitBackup)
{
    // Opened underneath, because "BackUp & Exit" has to close the main screen as well as its own.
    NoticeListScreen main_screen("");
    user.visit(main_screen, [&] {
        in_screen("Maintenance", [&] {
            EXPECT_EQ(user.text("BackUp Option"), "on request only");
            user.choose("BackUp Scope", "ask each time");
            // Stays disabled until the settings have been saved, and the first save is refused for
            // want of a number of generations.
            EXPECT_FALSE(user.is_enabled("BackUp & Exit"));
            user.click("Save");
            EXPECT_EQ(user.status(), "Backup generations must be 1 or greater.");
            EXPECT_EQ(getkey("bkuscp_x01"), "");

            user.type(generations, "3");
            user.click("Save");
            EXPECT_EQ(user.status(), "Your backup parameters have been saved.");
            EXPECT_EQ(getkey("maxtwb_x01") + getkey("bkutyp_x01"), "3on request only");

            dialogs.expect("backup scope", Answer::cancel);
            user.click("BackUp & Exit");
            EXPECT_EQ(user.status(), "BackUp cancelled.");
            dialogs.expect("backup scope", Answer::no);
            user.click("BackUp & Exit");
        });
        // Lets the closing of the screens run its course before their state is read.
        user.settle();
        EXPECT_EQ(pub.pub_bku_option, "back it up");
        EXPECT_FALSE(main_screen.is_open());
    });
}

TEST_F(Maintenance, RestoresAChosenArchiveAndEndsTheProgram)
{
    in_screen("Maintenance", [&] {
        user.click("Restore");
        user.click("Restore and Exit");
        EXPECT_EQ(user.status(), "There is no BackUp file to restore.");
    });
    putkey("state", "first");
    const Path prior = folder / "prior.twb";
    // The chosen file is a copy outside the backup folder, made while "state" is "first". The
    // value "second" set later must give way to it.
    replace_with_copy(*twx_backup_function(0, "partial"), prior);
    ASSERT_TRUE(restart());
    putkey("state", "second");

    in_screen("Maintenance", [&] {
        user.look("maintenance-backup");
        user.click("Restore");
        EXPECT_FALSE(user.is_enabled("Choose a prior backup"));
        user.click("Do not restore the most recent backup");
        // The same file is picked twice, and the second time the status says that nothing has
        // changed.
        for (const char* status :
            {"BackUp file is now %1.", "BackUp file %1 is the same one previously chosen."}) {
            dialogs.expect_picker(prior);
            user.click("Choose a prior backup");
            EXPECT_EQ(user.status(), fmt(status, prior));
        }
        user.look("maintenance-restore");

        dialogs.expect("will be lost.", Answer::no);
        user.click("Restore and Exit");
        EXPECT_EQ(user.status(), "Restore process cancelled.");
        dialogs.expect("will be lost.", Answer::yes);
        // The name in the message matters: the most recent backup has the same contents, so the
        // restored state could not tell which of the two was used.
        dialogs.expect(fmt("Restore of %1 has completed.", prior));
        user.click("Restore and Exit");
    });
    EXPECT_EQ(program_ended(), 0);
    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("state"), "first");
}

using MaintenanceScaling = ProgramFolder;

TEST_F(MaintenanceScaling, FollowsTheDisplaysWidthAndTheUsersResize)
{
    // At 640 pixels the factor is 0.8, but the text keeps its readable size, and the screen its design size.
    const std::pair<QSize, double> displays[] = {
        {{1024, 700}, 1}, {{640, 440}, 1}, {{1366, 700}, 1.7075}, {{1920, 1000}, 2.4}};
    // The larger factors are the display's width divided by 800: 1366 / 800 = 1.7075 and 1920 /
    // 800 = 2.4. At 1024 the screen keeps its design size.
    int design_width = 0;
    for (const auto& [display, factor] : displays) {
        User user(display);
        MaintenanceScreen screen;
        // The factor is copied under its own name because C++17 does not let a lambda capture a
        // structured binding directly.
        user.visit(screen, [&, factor = factor] {
            // Taken from the first display and kept for the others, so the first entry must be one
            // with factor 1.
            design_width = design_width ? design_width : screen.size().width();
            EXPECT_NEAR(screen.size().width(), design_width * factor, 1);
            EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
            user.resize_screen(0.9);
            user.click("Restore");
            // Wider tolerance than before the resize, where 1 pixel is allowed.
            EXPECT_NEAR(screen.size().width(), design_width * factor * 0.9, 4);
            EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
        });
    }
}

TEST_F(MaintenanceScaling, ZoomsBackToTheSameFontsAndNeverBelowTheReadableSize)
{
    User user({1366, 700});
    MaintenanceScreen screen;
    // The controls come in the same order at each call, so two lists can be compared as a whole.
    const auto fonts = [&] {
        std::vector<int> sizes;
        for (const QWidget* control : screen.widget().findChildren<QWidget*>())
            sizes.push_back(control->font().pointSize());
        return sizes;
    };
    user.visit(screen, [&] {
        const std::vector<int> opened = fonts();
        for (const Qt::Key key :
            {Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus})
            user.press(key, Qt::ControlModifier);
        EXPECT_EQ(fonts(), opened);
        // In as far as the main window allows, which cuts the last step short, and back as many steps.
        int steps = 0;
        // Counts the presses that changed the size and stops at the first that does not, or after
        // ten. The step cut short by the window is counted as a full one, so the same number of
        // presses leads back.
        for (; steps < 10; ++steps) {
            const QSize before = screen.size();
            user.press(Qt::Key_Plus, Qt::ControlModifier);
            if (screen.size() == before)
                break;
        }
        EXPECT_GT(steps, 0);
        EXPECT_LE(screen.size().height(), desk().inner_size().height());
        while (steps-- > 0)
            user.press(Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(fonts(), opened);
        // More steps than are needed to reach the smallest text, so the fonts must stop at 9
        // points instead of shrinking further.
        for (int step = 0; step < 12; ++step)
            user.press(Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_THAT(fonts(), testing::Each(testing::Ge(9)));
        EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
    });
}

} // namespace
} // namespace tw::test
