/*
 * Drives controls, pages and screens as a person at keyboard and mouse would, and compares what
 * shows, what is stored and which handlers ran. Usually a test builds a screen from controls,
 * user.visit() shows it and runs the steps in the lambda, and results are compared during or after
 * the visit. For a modal screen, expect_screen() is given the steps before the action that opens
 * it, because run_modal() returns only when that screen has closed. visual_faults() and
 * reading_faults() report faults of layout and accessibility as text.
 */
#include "platform/base/waiting.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/edit_page.h"
#include "platform/ui/screen_frame.h"
#include "support/testing.h"
#include "support/user.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

namespace tw::test {
namespace {

using namespace ui;
using testing::ElementsAre;

struct PlainScreen : Screen {
    explicit PlainScreen(const Item& content, QString title = "Plain", QSize size = {})
        : Screen({std::move(title), size})
    {
        place(content);
    }
    // Loading on opening puts the bound fields and variables into the controls; storing is left to
    // the test.
    void opened() override { load(); }
};

struct NamePage : EditPage {
    QString name = "Acme";

    NamePage() : EditPage("Name")
    {
        place(Stack{Form{text_box("Company", variable(name))}, stretch, save_and_undo()});
    }
    // The base save comes first because it carries the box's text into name, which is then
    // checked. A false result leaves the page changed.
    bool save() override { return EditPage::save() && !name.isEmpty(); }
};

TEST(Boxes, RefuseWhatTheTablesCannotHoldAndKeepWhatWasNotTouched)
{
    User user;
    Table row = Table::cursor({column::text("cage", 5), column::number("price", 12, 4),
        column::number("extra", 12, 4), column::memo("notes"), column::text("via", 2)});
    row.append({{"price", 1.2345_dec}, {"via", "ZZ"}});
    Combo via = combo("Via", field(row, "via"));
    via.add("Truck", "T");
    PlainScreen screen(Form{text_box("CAGE", field(row, "cage")).upper_case(),
        number_box("Price", "#,###.##", field(row, "price")),
        number_box("Extra", "#,###.##", field(row, "extra")), edit_box("Notes", field(row, "notes")), via});

    user.visit(screen, [&] {
        // Ω is refused, letters become capitals, and the 3 finds the 5 characters of cage used up:
        // 1ABC2.
        user.type("CAGE", "1aΩbc23");
        // Price is entered but not changed, so its 1.2345 survives although 1.23 shows.
        user.click("Price");
        // The picture has room for four digits before the point and two after, so x, 5 and 8 are
        // dropped: 1,234.67.
        user.type("Extra", "12x345.678");
        user.type("Notes", "oΩne\ntwo");
        EXPECT_EQ(user.text("Price"), "1.23");
        EXPECT_EQ(user.text("Extra"), "1,234.67");
        screen.store();
        // ZZ is not among the choices, yet a store that follows no choice by the user leaves it in
        // the row.
        EXPECT_EQ(row.text("via"), "ZZ");
        user.choose("Via", "Truck");
        screen.store();
    });
    EXPECT_EQ(row.text("cage"), "1ABC2");
    EXPECT_EQ(row.number("price"), 1.2345_dec);
    EXPECT_EQ(row.number("extra"), 1234.67_dec);
    EXPECT_EQ(row.text("notes"), "one\r\ntwo");
    EXPECT_EQ(row.text("via"), "T");
}

TEST(Boxes, ATextThatIsNoDateStopsTheClickThatLeavesIt)
{
    User user;
    QDate date(2026, 3, 10);
    int clicks = 0;
    PlainScreen screen(Line{date_box("Date", variable(date)), button("Go", [&] { ++clicks; }).as_default()});
    user.visit(screen, [&] {
        user.type("Date", "13/45/20");
        // Leaving the box checks the text first; as it is no date, the old one returns and the
        // click does not count.
        user.click("Go");
        EXPECT_EQ(user.status(), "Invalid date.");
        EXPECT_EQ(user.text("Date"), "03/10/2026");
        // The line end presses the default button, which also has to wait for a real date; 30
        // February is none.
        user.type("Date", "2/30/26\n");
        EXPECT_EQ(clicks, 0);
        user.type("Date", "2/3/26\n");
        screen.store();
    });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(date, QDate(2026, 2, 3));
}

TEST(Controls, AComboShowsNoEntryThatItDoesNotHoldAndLeavesThePageKeysAlone)
{
    User user;
    Combo via = combo("Via").choices({"Truck", "Rail"});
    Page first("First", via), second("Second", text_box("Note"));
    PlainScreen screen(page_frame({&first, &second}));
    user.visit(screen, [&] {
        via.set_value("ZZ");
        // A value the list does not hold must leave no trace once the value is emptied.
        via.set_value("");
        EXPECT_EQ(user.text("Via"), "");

        user.choose("Via", "Truck");
        // Ctrl+Page Down must turn the page and not move the choice on to Rail.
        user.press(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(via.text(), "Truck");
        EXPECT_EQ(user.page(), "Second");
    });
}

TEST(Controls, HandlersRunForTheUserOnlyAndLeavingComesBeforeTheClick)
{
    User user;
    QStringList events;
    const auto note = [&](const char* event) { return [&events, event] { events << event; }; };
    TextBox box = text_box("Box").on_change(note("typed")).on_leave(note("left"));
    Options kind = options("Kind", {"One", "Two"}).on_change(note("chosen"));
    PlainScreen screen(Form{box, kind, button("Go", note("clicked"))});
    user.visit(screen, [&] {
        // Changes made by the program run no handler, so events stays empty here.
        box.set_text("set");
        kind.choose(2);
        user.type("Box", "a");
        user.click("Go");
        // Two was already chosen above, so clicking it changes nothing and runs no handler.
        user.click("Two");
        user.click("One");

        // While this object lives, clicks on the screen are ignored, so events gets no second
        // "clicked".
        const Waiting transfer("Waiting for the server.");
        user.click("Go");
    });
    EXPECT_THAT(events, ElementsAre("typed", "left", "clicked", "chosen"));
}

TEST(Controls, TabGoesRoundInReadingOrder)
{
    User user;
    // Tab enters a set of options at the chosen one, here C, and passes over read-only and
    // disabled boxes.
    PlainScreen screen(Stack{
        Line{Group{"Left", Form{text_box("A"), text_box("Shown").read_only(), edit_box("B")}},
            Group{"Right", Form{options("Kind", {"x", "C"}).starting_on(2), text_box("Off").disabled()}}},
        check_box("D")});
    user.visit(screen, [&] {
        QStringList stops;
        // The focus is noted before the key is pressed, so the fifth round records the first stop
        // again.
        for (int press = 0; press < 5; ++press, user.press(Qt::Key_Tab))
            stops << user.focused();
        EXPECT_THAT(stops, ElementsAre("A", "B", "C", "D", "A"));
    });
}

TEST(Controls, ALookFindsATabOrderAgainstTheReadingAndAButtonOutOfReach)
{
    User user;
    PlainScreen screen(
        Stack{Form{text_box("A"), text_box("B")}, check_box("C"), check_box("D"), button("Go", [] {})});
    user.visit(screen, [&] {
        EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
        // This alters C's place in the Tab order while it stays where it is on the screen.
        user.find("C")->setProperty("reading_order", 0);
        user.find("Go")->setFocusPolicy(Qt::NoFocus);
        const QStringList faults = visual_faults(screen);
        ASSERT_EQ(faults.size(), 2) << faults.join('\n').toStdString();
        EXPECT_EQ(faults[0], "\"Go\" (QPushButton) cannot be reached with Tab");
        EXPECT_TRUE(faults[1].startsWith("Tab goes back up")) << faults[1].toStdString();
    });
}

TEST(Controls, ALookFindsWhatAScreenReaderWouldBeToldWrongly)
{
    User user;
    Combo via = combo("Ship Via").choices({"Truck", "Parcel service"});
    PlainScreen screen(
        Stack{Form{text_box("A"), via, text_box("B").read_only()}, check_box("C"), button("Go", [] {})});
    user.visit(screen, [&] {
        EXPECT_THAT(reading_faults(screen), testing::IsEmpty());
        user.find("Go")->setAccessibleName("go on");
        // The label changes but the name told to a screen reader does not, so the two part ways.
        via.state().label->setText("Ship by");
        const QStringList faults = reading_faults(screen);
        EXPECT_THAT(faults,
            ElementsAre("\"Ship Via\" (QComboBox) is read as \"Ship Via\" beside \"Ship by\"",
                "\"go on\" (QPushButton) is read as \"go on\" but shows \"Go\""))
            << faults.join('\n').toStdString();
    });
}

TEST(Controls, AScreenReaderTicksAndChoosesAsAClickDoesAndChangesNothingReadOnly)
{
    User user;
    int changed = 0;
    const auto count = [&] { ++changed; };
    PlainScreen screen(Form{check_box("Urgent").on_change(count),
        options("Via", {"Truck", "Rail"}).on_change(count), check_box("Insured").read_only().on_change(count),
        options("Paid", {"Cash", "Card"}).read_only().on_change(count),
        combo("Ship Via").choices({"Truck", "Parcel service"}).read_only(),
        combo("Ship From").choices({"Plant", "Store"}).disabled()});
    // Qt owns the returned interface, so it is not deleted here.
    const auto reading = [&](const QString& caption) {
        return QAccessible::queryAccessibleInterface(user.find(caption));
    };
    user.visit(screen, [&] {
        EXPECT_THAT(reading_faults(screen), testing::IsEmpty());
        // Two passes turn Via from Truck to Rail and back, which the check after the loop relies
        // on.
        for (const QString& action :
            {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
            SCOPED_TRACE(action.toStdString());
            const int before = changed;
            const bool was_ticked = user.is_checked("Urgent");
            reading("Urgent")->actionInterface()->doAction(action);
            reading(user.text("Via") == "Truck" ? "Rail" : "Truck")->actionInterface()->doAction(action);
            reading("Insured")->actionInterface()->doAction(action);
            reading("Card")->actionInterface()->doAction(action);
            user.settle();
            // One change comes from Urgent and one from Via; Insured and Card are read-only and
            // add none.
            EXPECT_EQ(changed, before + 2);
            EXPECT_NE(user.is_checked("Urgent"), was_ticked);
            EXPECT_TRUE(reading("Urgent")->state().checked == user.is_checked("Urgent"));
            EXPECT_FALSE(user.is_checked("Insured"));
            EXPECT_EQ(user.text("Paid"), "Cash");
            EXPECT_THAT(reading_faults(screen), testing::IsEmpty());
        }
        EXPECT_EQ(user.text("Via"), "Truck");
        for (const char* caption : {"Insured", "Cash", "Card", "Ship Via"})
            EXPECT_TRUE(reading(caption)->state().readOnly) << caption;
        EXPECT_FALSE(reading("Urgent")->state().readOnly);
        // Neither a read-only list nor a disabled one opens for a screen reader.
        for (const char* caption : {"Ship Via", "Ship From"}) {
            reading(caption)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
            user.settle();
            EXPECT_FALSE(qobject_cast<QComboBox*>(user.find(caption))->view()->isVisible()) << caption;
        }
    });
}

TEST(Screens, EscapeOnAChangedPageSaysWhyTheScreenStaysOpen)
{
    User user;
    NamePage page;
    PlainScreen inner(page_frame({&page}), "Inner");
    PlainScreen outer(button("Open", [&] { inner.run_modal(); }));
    user.visit(outer, [&] {
        user.expect_screen("Inner", [&] {
            user.type("Company", "Lost");
            // With unsaved text, Escape is refused and gives a reason; after Undo the same key
            // closes the screen.
            user.press(Qt::Key_Escape);
            EXPECT_TRUE(inner.is_open());
            EXPECT_EQ(user.status(), "Please save or undo the changes first.");
            user.click("Undo");
            user.press(Qt::Key_Escape);
        });
        user.click("Open");
        EXPECT_FALSE(inner.is_open());
    });
}

TEST(Screens, AChangedPageIsLeftOnlyThroughSaveOrUndo)
{
    User user;
    NamePage page;
    Page other("Other", label("Nothing"));
    PlainScreen screen(page_frame({&page, &other}));
    user.visit(screen, [&] {
        user.type("Company", "Lost");
        // With the text unsaved, neither the close box nor Ctrl+Tab leaves the page, and the other
        // tab is disabled.
        user.click_close_box();
        user.press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_FALSE(user.is_enabled("Other"));
        EXPECT_THAT(reading_faults(screen), testing::IsEmpty());
        EXPECT_EQ(user.page(), "Name");
        user.click("Undo");
        EXPECT_EQ(user.text("Company"), "Acme");

        user.type("Company", "");
        // NamePage refuses an empty name, so the page still counts as changed.
        user.click("Save");
        EXPECT_TRUE(page.is_changed());
        user.type("Company", "Kept");
        user.click("Save");
        EXPECT_EQ(user.focused(), "Company");
        user.press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(user.page(), "Other");
        user.click_close_box();
        EXPECT_FALSE(screen.is_open());
    });
    EXPECT_EQ(page.name, "Kept");
}

TEST(Screens, ModalScreensNestAndHandBackResultAndFocus)
{
    User user;
    std::vector<int> results;
    PlainScreen inner(button("Seven", [&] { inner.close(7); }), "Inner");
    PlainScreen outer(Line{text_box("First"), button("Ask", [&] { results.push_back(inner.run_modal()); })});
    user.visit(outer, [&] {
        user.expect_screen("Inner", [&] {
            EXPECT_FALSE(outer.widget().isEnabled());
            // Return presses the only button, which closes inner with 7.
            user.press(Qt::Key_Return);
        });
        user.click("Ask");
        EXPECT_EQ(user.focused(), "Ask");
        user.expect_screen("Inner", [&] { user.press(Qt::Key_Escape); });
        // Space works on the focused button, so this opens inner again only because the focus went
        // back to Ask.
        user.press(Qt::Key_Space);
        // Escape cancels the modal inner screen but leaves outer open.
        user.press(Qt::Key_Escape);
        EXPECT_TRUE(outer.is_open());
    });
    EXPECT_THAT(results, ElementsAre(7, Screen::cancelled));
}

TEST(Screens, TheScreenThatOpenedAModalOneComesBackToTheFront)
{
    struct Beside : PlainScreen {
        using PlainScreen::PlainScreen;
    };
    User user;
    PlainScreen first(
        button("Ask", [] { PlainScreen(text_box("Answer"), "Question").run_modal(); }), "First");
    user.visit(first, [&] {
        desk().open_modeless(std::make_unique<Beside>(text_box("Note"), "Beside"));
        // Beside now lies behind First and must not come forward when Question closes.
        desk().bring_to_front(first);
        user.expect_screen("Question", [&] { user.click_close_box(); });
        user.click("Ask");
        EXPECT_EQ(user.title(), "First");
    });
}

TEST(Screens, ABoxThatOpensDuringAWaitCanBeAnswered)
{
    User user;
    const Waiting transfer("Waiting for the server.");
    QDialog box(&desk());
    box.open();
    // A wait holds back clicks on a screen, but a box opened meanwhile still takes keys, or it
    // could not be answered.
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

TEST(Screens, TheFirstScreenStaysWhileAModelessOneCannotClose)
{
    User user;
    PlainScreen main(text_box("Main"));
    user.visit(main, [&] {
        struct Beside : PlainScreen {
            Beside() : PlainScreen(text_box("Beside")) {}
        };
        desk().open_modeless(std::make_unique<Beside>());
        // A second opening of the same type adds no screen: the desk has main and one Beside.
        desk().open_modeless(std::make_unique<Beside>());
        ASSERT_EQ(desk().screens().size(), 2u);
        // user.screen() is the one in front, Beside. While it cannot close, main refuses to close
        // too.
        user.screen().set_closable(false);
        EXPECT_FALSE(main.request_close());
        user.screen().set_closable(true);
        EXPECT_TRUE(main.request_close());
    });
    EXPECT_TRUE(desk().screens().empty());
}

TEST(Screens, WhatShowsOfAScreenBelowIsSetApartFromTheScreenInFront)
{
    User user;
    PlainScreen below(Stack{text_box("Notes"), Line{button("Below", [] {}), stretch, button("Far", [] {})}});
    PlainScreen front(button("Front", [&] { front.close(); }), "Front");
    user.visit(below, [&] {
        user.expect_screen("Front", [&] {
            // In the corner, front covers the left of the screen below, and Far sticks out at the
            // right.
            front.move({0, 0});
            EXPECT_THAT(visual_faults(front), testing::IsEmpty());
            // As it was when nothing lay between the screens.
            desk().findChild<QWidget*>("shade")->hide();
            EXPECT_THAT(visual_faults(front),
                testing::Contains("\"Far\" (QPushButton) of \"Plain\" shows beside this screen"));
            front.close();
        });
        front.run_modal();
    });
}

TEST(Screens, AScreenWiderThanTheMainWindowIsLaidOutAtItsWidthWhereItsControlsAllow)
{
    User user({640, 480});
    PlainScreen wide(Stack{Line{text_box("Notes"), stretch, button("Far", {})}, stretch, button("Below", {})},
        "Wide", {900, 400});
    user.visit(wide, [&] {
        // A width of 900 does not fit the 640 of the window, so the content gets the inner width
        // less the frame's border; the height of 400 stays.
        EXPECT_EQ(
            wide.content_size(), QSize(desk().inner_size().width() - ui::ScreenFrame::border.width(), 400));
        EXPECT_THAT(buttons_out_of_sight(wide), testing::IsEmpty());
        EXPECT_THAT(visual_faults(wide), testing::IsEmpty());
    });
}

TEST(Screens, AScreenOpenWhileTheMainWindowNarrowsKeepsWithinItAndScrollsTheRest)
{
    User user({1366, 700});
    PlainScreen wide(Stack{Line{text_box("Notes"), stretch, button("Far", {})}, stretch, button("Below", {})},
        "Wide", {1200, 400});
    user.visit(wide, [&] {
        // From 120 the screen reaches at least to 1320, which fits a window of 1366 but neither
        // 1024 nor 800.
        wide.move({120, 40});
        const QSize content = wide.content_size();
        const QSize opened = wide.size();
        // The first window size comes last, to show that the screen grows back. A height of 300 is
        // also too low for its 400.
        for (const QSize window : {QSize(1024, 700), QSize(800, 300), QSize(1366, 700)}) {
            desk().resize(window);
            user.settle();
            const QRect room({}, desk().inner_size() + ui::ScreenFrame::border);
            // Its close box included.
            EXPECT_TRUE(room.contains(wide.frame().geometry())) << window.width();
            // The content keeps its size and scrolls; the part of it that shows is what shrinks.
            EXPECT_EQ(wide.content_size(), content);
            EXPECT_THAT(visual_faults(wide), testing::IsEmpty()) << window.width();
        }
        // With room again, it shows whole as it did.
        EXPECT_EQ(wide.size(), opened);
    });
}

TEST(Screens, AScreenLargerThanTheMainWindowScrollsToEachOfItsControls)
{
    User user({420, 260});
    // Too wide for the window even at their least.
    PlainScreen large(Stack{Line{text_box("First").chars(40), stretch, text_box("Wide").chars(40)}, stretch,
                          text_box("Last")},
        "Large", {700, 500});
    user.visit(large, [&] {
        EXPECT_GT(large.content_size().width(), desk().inner_size().width());
        EXPECT_EQ(large.content_size().height(), 500);
        EXPECT_LE(large.size().width(), desk().inner_size().width());
        EXPECT_THAT(visual_faults(large), testing::IsEmpty());
        // The parent of the screen's widget is the scrolled view, so positions in it tell what can
        // be seen.
        const QWidget& view = *large.widget().parentWidget();
        for (const char* caption : {"Wide", "Last"}) {
            // Setting the focus has to scroll the control into view.
            user.find(caption)->setFocus();
            user.settle();
            const QRect place(user.find(caption)->mapTo(&view, QPoint()), user.find(caption)->size());
            // Where the typing goes: a box may be wider than the view.
            EXPECT_TRUE(view.rect().contains(QRect(place.topLeft(), QSize(24, place.height())))) << caption;
        }
        // Without its vertical bar the lower part of a content 500 high, in a window of 260, is
        // out of reach, which gives one fault.
        large.frame().findChild<QScrollArea*>()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        user.settle();
        EXPECT_THAT(
            visual_faults(large).filter("of its height can be reached by no scroll bar"), testing::SizeIs(1));
    });
}

} // namespace
} // namespace tw::test
