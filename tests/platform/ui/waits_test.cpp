/*
 * Checks what the user sees and can do while the program is busy. A Waiting object marks a wait
 * for as long as it lives, so the inner blocks in these tests decide when a wait starts and ends.
 * Waits nest: the status line combines the text of one with the progress of another, and the
 * screen's own text returns after the last has gone. Further tests cover waits behind a hidden
 * screen, with no screen open, and input from a screen reader, which arrives without key or mouse
 * events.
 */
#include "platform/base/waiting.h"
#include "platform/ui/boxes.h"
#include "platform/ui/buttons.h"
#include "platform/ui/choices.h"
#include "platform/ui/desk.h"
#include "platform/ui/page.h"
#include "platform/ui/screen_frame.h"
#include "platform/ui/status_line.h"
#include "support/testing.h"
#include "support/user.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tw::test {
namespace {

using namespace ui;

const QColor grey(192, 192, 192);

/// Longer than a wait takes to be noticed.
void let_it_last()
{
    // qWait keeps the event loop turning, so timers and queued events run meanwhile; a plain sleep
    // would hold them up.
    QTest::qWait(400);
}

struct PlainScreen : Screen {
    explicit PlainScreen(const Item& content) : Screen({"Plain"}) { place(content); }
};

/// Works out of sight until its first tick, as the mail and the consent dialogs do.
struct HiddenScreen : Screen {
    HiddenScreen() : Screen({"Hidden"}) { place(text_box("Unseen")); }
    void opened() override
    {
        // The widget is the timer's context, so the call is dropped if the widget is destroyed
        // first. The test must set tick before the screen opens, because calling an empty
        // std::function throws.
        QTimer::singleShot(400, &widget(), [this] { tick(); });
    }
    std::function<void()> tick;
};

/// The status line of the main window itself, which stands in when no screen is open.
QString desk_status()
{
    // The search goes through all descendants, so it can also meet the status lines of screens.
    // The parent check leaves only the line that sits directly in the central widget.
    for (const StatusLine* line : desk().findChildren<StatusLine*>()) {
        if (line->isVisible() && line->parentWidget() == desk().centralWidget())
            return line->text();
    }
    // A null QString compares equal to "", which is what the caller expects once the wait is over.
    return {};
}

TEST(Waits, TheScreenThatWaitsSaysWhatForWithTheBytesDoneAndThenHasItsOwnTextBack)
{
    User user;
    PlainScreen screen(button("Send", [] {}));
    user.visit(screen, [&] {
        // Set before the wait, so that the end of the test can show this text and its yellow
        // colour coming back.
        screen.show_status(1, "Checked.");
        {
            const Waiting sending("Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121.");
            // A wait too short to notice leaves the line as it is.
            EXPECT_EQ(user.status(), "Checked.");
            let_it_last();
            EXPECT_EQ(user.status(), "Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121.");
            EXPECT_EQ(user.status_colour(), grey);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                // What the platform knows lends only its progress to what the caller said.
                Waiting program("Waiting for ftp to finish.", Waiting::Detail::plain);
                program.progress(20'480, 1'250'000);
                EXPECT_EQ(user.status(),
                    "Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121. 20,480 of 1,250,000 bytes.");
                // This wait has a text of its own and so replaces the outer sentence, but it
                // reports no bytes, and the 20,480 of the program wait still follow it.
                const Waiting signing_on("Signing on to the mail server 127.0.0.1:2525.");
                EXPECT_EQ(user.status(),
                    "Signing on to the mail server 127.0.0.1:2525. 20,480 of 1,250,000 bytes.");
            }
            // The screen's own calls cannot hide the wait.
            screen.display_comp();
            // The two inner waits ended with their block, so the outer sentence is back and the
            // byte count has gone with them.
            EXPECT_EQ(user.status(), "Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121.");
            user.click("Send");
        }
        EXPECT_EQ(user.status(), "Checked.");
        EXPECT_EQ(user.status_colour(), QColor(Qt::yellow));
        // Override cursors form a stack in Qt, so a null pointer here means that each one set
        // during the waits was also taken off.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Waiting::text(), "");
    });
}

// Neither wait has a text that outranks the other, so the outer one supplies the sentence and the
// inner one only its bytes. A whole of 0 means that the size is unknown, and the "of" part is left
// out.
TEST(Waits, PlainWaitsAloneShowTheOutermostAndAnUnknownWholeShowsTheBytesAlone)
{
    User user;
    PlainScreen screen(button("Send", [] {}));
    user.visit(screen, [&] {
        const Waiting download("Waiting for 127.0.0.1:8080.", Waiting::Detail::plain);
        Waiting program("Waiting for tear to finish.", Waiting::Detail::plain);
        program.progress(4096, 0);
        let_it_last();
        EXPECT_EQ(user.status(), "Waiting for 127.0.0.1:8080. 4,096 bytes.");
    });
}

TEST(Waits, BytesThatHaveAllGoneOutAreNotDoneUntilTheServerTakesThem)
{
    User user;
    PlainScreen screen(button("Send", [] {}));
    user.visit(screen, [&] {
        const Waiting sending("Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121.");
        let_it_last();
        // The special sentence needs three things at once: direction leaving, a known whole, and
        // done equal to whole. So 999 of 1,000 keeps the usual form, as does 1,000 with a whole of
        // 0. The last two rows pin the singular, which follows the whole: "0 of 1 byte."
        const struct {
            qint64 done;
            qint64 whole;
            Waiting::Direction direction;
            const char* shown;
        } cases[]{
            {1'000, 1'000, Waiting::Direction::arriving, "1,000 of 1,000 bytes."},
            {999, 1'000, Waiting::Direction::leaving, "999 of 1,000 bytes."},
            {1'000, 1'000, Waiting::Direction::leaving,
                "All 1,000 bytes are sent; waiting for the server to take them."},
            {1'000, 0, Waiting::Direction::leaving, "1,000 bytes."},
            {1, 1, Waiting::Direction::leaving, "The 1 byte is sent; waiting for the server to take it."},
            {0, 1, Waiting::Direction::leaving, "0 of 1 byte."},
        };
        for (const auto& [done, whole, direction, shown] : cases) {
            // A new wait for each case ends with the loop body, so no progress carries over to the
            // next. No pause is needed here because the outer wait is already on the line.
            Waiting program("Waiting for ftp to finish.", Waiting::Detail::plain);
            program.progress(done, whole, direction);
            EXPECT_EQ(
                user.status(), QString("Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121. ") + shown);
        }
    });
}

TEST(Waits, AScreenThatWorksOutOfSightGreysNothingAndTheScreenBelowTellsTheWait)
{
    User user;
    PlainScreen below(text_box("Note"));
    user.visit(below, [&] {
        HiddenScreen hidden;
        // Must be assigned before run_hidden, which opens the screen and thereby starts the timer
        // that calls it.
        hidden.tick = [&] {
            EXPECT_TRUE(below.frame().isEnabled());
            EXPECT_EQ(user.status(), "Waiting for the bid board 127.0.0.1:4443 to take this run's consent.");
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // The screen below stays enabled and looks normal, yet keys typed during the wait are
            // dropped, so the box is still empty afterwards.
            user.type("Note", "typed meanwhile");
            // The 0 given here is the result that run_hidden returns.
            hidden.close(0);
        };
        EXPECT_EQ(
            hidden.run_hidden("Waiting for the bid board 127.0.0.1:4443 to take this run's consent."), 0);
        EXPECT_EQ(user.text("Note"), "");
        EXPECT_EQ(user.status(), "");
    });
}

/// What a screen reader does when its user activates a control: no mouse or key event is involved.
void press_for_a_screen_reader(QObject& control)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&control);
    // An ASSERT leaves only this helper, not the test that called it, and it compiles only because
    // the helper returns void.
    ASSERT_TRUE(shown && shown->actionInterface());
    shown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

/// As a screen reader enters text, without the keys that a wait drops.
void type_for_a_screen_reader(QObject& box, const QString& text)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&box);
    ASSERT_TRUE(shown && shown->editableTextInterface());
    shown->editableTextInterface()->insertText(0, text);
}

QAction& menu_entry(const QString& caption)
{
    for (QAction* entry : desk().menuBar()->findChildren<QAction*>()) {
        if (entry->text() == caption)
            return *entry;
    }
    // Throwing ends the test at once with a clear reason, since there is no entry that a reference
    // could be bound to.
    throw std::runtime_error("no such menu entry");
}

TEST(Waits, AScreenReaderCannotPressChooseTickOrCloseAnythingDuringAWait)
{
    User user;
    int sent = 0;
    int listed = 0;
    desk().set_menus({{"File", {{"List", [&] { ++listed; }}}}});
    // Shared by the four controls that report changes, so one count shows whether any of them
    // reacted.
    int changed = 0;
    Page first("First",
        Form{button("Send", [&] { ++sent; }), check_box("Urgent").on_change([&] { ++changed; }),
            options("Via", {"Truck", "Rail"}).on_change([&] { ++changed; }),
            text_box("Mark").on_change([&] { ++changed; }),
            edit_box("Remarks").on_change([&] { ++changed; })});
    Page second("Second", text_box("Note"));
    PlainScreen screen(page_frame({&first, &second}));
    const auto press_second_tab = [&] {
        QAccessibleInterface* tabs =
            QAccessible::queryAccessibleInterface(screen.frame().findChild<QTabBar*>());
        // Accessible children count from 0, so child 1 is the tab of the second page.
        tabs->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    user.visit(screen, [&] {
        {
            const Waiting sending("Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121.");
            press_for_a_screen_reader(*user.find("Send"));
            menu_entry("List").trigger();
            press_second_tab();
            press_for_a_screen_reader(*user.find("Urgent"));
            press_for_a_screen_reader(*user.find("Rail"));
            type_for_a_screen_reader(*user.find("Mark"), "Rush");
            type_for_a_screen_reader(*user.find("Remarks"), "Rush");
            // The presses may take effect later through the event loop, so the counts mean
            // something only after events have had time to run.
            let_it_last();
            EXPECT_EQ(sent, 0);
            EXPECT_EQ(listed, 0);
            EXPECT_EQ(changed, 0);
            EXPECT_FALSE(user.is_checked("Urgent"));
            EXPECT_EQ(user.text("Via"), "Truck");
            EXPECT_EQ(user.text("Mark"), "");
            EXPECT_EQ(user.text("Remarks"), "");
            EXPECT_EQ(user.page(), "First");
            EXPECT_EQ(screen.frame().findChild<QTabBar*>()->currentIndex(), 0);
            // This tool button closes the screen, as the last lines of the test show. During the
            // wait the press must leave the frame open.
            press_for_a_screen_reader(*screen.frame().findChild<QToolButton*>());
            let_it_last();
            EXPECT_TRUE(screen.frame().isVisible());
            EXPECT_EQ(user.status(), "Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121.");
        }
        // Nothing was kept to act afterwards, and the controls work again.
        user.settle();
        EXPECT_EQ(sent, 0);
        EXPECT_EQ(listed, 0);
        press_for_a_screen_reader(*user.find("Send"));
        menu_entry("List").trigger();
        let_it_last();
        EXPECT_EQ(sent, 1);
        EXPECT_EQ(listed, 1);
        press_for_a_screen_reader(*user.find("Urgent"));
        press_for_a_screen_reader(*user.find("Rail"));
        let_it_last();
        // One change for the tick and one for the choice. A higher count would mean that something
        // tried during the wait had been kept and delivered late.
        EXPECT_EQ(changed, 2);
        EXPECT_TRUE(user.is_checked("Urgent"));
        EXPECT_EQ(user.text("Via"), "Rail");
        press_second_tab();
        user.settle();
        EXPECT_EQ(user.page(), "Second");
        press_for_a_screen_reader(*screen.frame().findChild<QToolButton*>());
        let_it_last();
        EXPECT_FALSE(screen.frame().isVisible());
    });
}

TEST(Waits, WithNoScreenOpenTheMainWindowTellsTheWait)
{
    User user;
    {
        const Waiting backup("Writing the backup archive /opt/tarnwick/bku_twx/A0000007.twb.");
        let_it_last();
        EXPECT_EQ(desk_status(), "Writing the backup archive /opt/tarnwick/bku_twx/A0000007.twb.");
    }
    EXPECT_EQ(desk_status(), "");
}

} // namespace
} // namespace tw::test
