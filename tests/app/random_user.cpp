/*
 * Works the program's screens from a seeded random generator. A modal screen that is shown runs
 * work_on through the desk's hook, and work_on calls step until the screen closes or the run is
 * over. A step may open a further modal, which nests another work_on inside the first; they share
 * one step count and one generator. Questions and file requests draw on that generator too, so an
 * added or dropped draw changes the rest of a seed's walk.
 */
#include "app/random_user.h"

#include "core/run.h"
#include "platform/ui/screen_frame.h"

#include <QMenuBar>
#include <QTabBar>
#include <QtTest/qtest_gui.h>

#include <iostream>

namespace tw::test {
namespace {

const QStringList texts{"", "0", "1", "7", "30", "2.50", "-3", "1,250.00", "999999999",
    "99999999999999.99999", "1ABC2", "as/req", "Salem, MA", "01970", "978-555-0110", "2/30/26", "3/10/26",
    "5305", "a@b.example", "<gennte>&\"'%1", "../..\\x", "=1+1", "é€Ω"};

// Return stands twice to double its chance, to 2 in 13.
const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Return, Qt::Key_Space,
    Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Delete, Qt::Key_F2,
    Qt::Key_F6};

bool is_usable(const QWidget& widget)
{
    const ui::Kind kind = ui::kind_of(widget);
    return (kind == ui::Kind::control || kind == ui::Kind::grid) && widget.isVisible() && widget.isEnabled()
        && !widget.inherits("QLabel");
}

} // namespace

// The hook captures this object, so the destructor has to put the former one, kept in usual_,
// back.
RandomUser::RandomUser(User& user, unsigned seed, int steps)
    : user_(user),
      random_(seed),
      steps_left_(steps),
      usual_(std::exchange(
          ui::desk().on_modal_shown, [this](ui::Screen& modal) { ui::guard([&] { work_on(modal); }); }))
{
}

RandomUser::~RandomUser()
{
    ui::desk().on_modal_shown = usual_;
}

Answer RandomUser::ask(const Question& question)
{
    if (question.buttons == Buttons::ok)
        return Answer::ok;
    return question.buttons == Buttons::ok_cancel ? one_of(std::array{Answer::ok, Answer::cancel})
                                                  : one_of(std::array{Answer::yes, Answer::no});
}

std::optional<Path> RandomUser::pick_file(const FileRequest&)
{
    return below(2) ? std::optional<Path>("test.zip") : std::nullopt;
}

/// Stays for a limited time, so that a screen that is hard to leave does not use up the whole run.
void RandomUser::work_on(ui::Screen& modal)
{
    const bool is_main = ui::desk().screens().size() == 1;
    for (int stay = 0; modal.is_open() && has_steps_left() && !program_ended() && (is_main || stay < 100);
         ++stay)
        step();
    // Screens stacked above this one are closed first, from the top down.
    while (modal.is_open())
        ui::desk().screens().back()->close(ui::Screen::cancelled);
}

void RandomUser::step()
{
    // Counted even when no screen is in front, so that the loop in work_on still comes to an end.
    --steps_left_;
    user_.settle();
    ui::Screen* screen = ui::desk().front_screen();
    if (!screen)
        return;
    visited_ << screen->title();
    QList<QWidget*> controls = screen->frame().findChildren<QWidget*>();
    controls.removeIf([](const QWidget* widget) { return !is_usable(*widget); });

    const bool is_main = screen == ui::desk().screens().front();
    // On the main screen 0 to 29 picks the menu, 30 to 84 a control, 85 to 96 a key and 97 to 99
    // Ctrl with plus or minus. Elsewhere 0 and 1 click the close box and 2 to 84 pick a control.
    // Without a usable control, a 50 presses a key instead.
    const int dice = below(100);
    if (is_main && dice < 30)
        choose_from_the_menu();
    else if (!is_main && dice < 2)
        user_.click_close_box();
    else if (dice >= 97)
        user_.press(one_of(std::array{Qt::Key_Plus, Qt::Key_Minus}), Qt::ControlModifier);
    else if (dice >= 85 || controls.isEmpty())
        user_.press(one_of(keys));
    else
        use(*one_of(controls));
}

void RandomUser::use(QWidget& control)
{
    if (qEnvironmentVariableIsSet("TARNWICK_TRACE"))
        std::cerr << user_.title().toStdString() << ": " << control.accessibleName().toStdString()
                  << std::endl;

    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        list->setFocus();
        return user_.press(one_of(std::array{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End}));
    }
    if (const auto* tabs = qobject_cast<QTabBar*>(&control))
        return click(control, tabs->tabRect(below(tabs->count())).center());
    if (control.inherits("QAbstractButton"))
        return click(control, {7, control.height() / 2});

    // The click may destroy the control, which turns this pointer null, so it is tested before the
    // control is touched again.
    const QPointer<QWidget> still_there = &control;
    click(control, {below(control.width()), below(std::min(control.height(), 110))});
    // A list that has popped up would swallow the keys.
    if (!still_there || QApplication::activePopupWidget()
        || (ui::kind_of(control) == ui::Kind::grid && below(2)))
        return;
    user_.press(Qt::Key_A, Qt::ControlModifier);
    user_.type(one_of(texts));
}

// Sends the event to the window, so that Qt delivers it to whatever lies at that point. A grid
// gets a double click one time in three.
void RandomUser::click(QWidget& control, QPoint at)
{
    QWindow* window = control.window()->windowHandle();
    const QPoint place = control.mapTo(control.window(), at);
    if (ui::kind_of(control) == ui::Kind::grid && below(3) == 0)
        QTest::mouseDClick(window, Qt::LeftButton, {}, place);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, place);
}

void RandomUser::choose_from_the_menu()
{
    QList<QAction*> entries;
    for (const QAction* list : ui::desk().menuBar()->actions())
        entries << list->menu()->actions();
    entries.removeIf([](const QAction* entry) { return entry->isSeparator() || entry->text() == "E&xit"; });
    if (entries.isEmpty())
        return;
    // Filled once and not refilled: when the round is used up, the random choice from entries
    // stands.
    if (!is_round_started_) {
        is_round_started_ = true;
        for (const QAction* entry : entries)
            round_.push_back(entry->text());
        std::ranges::shuffle(round_, random_);
    }
    QAction* chosen = one_of(entries);
    if (!round_.empty()) {
        // An entry that the menu does not hold now is still taken off the round, and the random
        // choice is triggered in its place.
        const auto next = std::ranges::find(entries, round_.back(), &QAction::text);
        if (next != entries.end())
            chosen = *next;
        round_.pop_back();
    }
    chosen->trigger();
    user_.settle();
}

} // namespace tw::test
