/*
 * Works the program's desk as a person would: mouse and key events mostly go to the main window at
 * the place where a control, cell or header is drawn, and results are read back from the widgets.
 * Tests name things by caption; `find`, `find_tab` and `find_column` turn that into a widget, and
 * a lookup that must succeed throws through `give_up`. Modal screens are answered from the queue
 * `expected_`, from which `meet` takes the front entry. An action such as a click ends in
 * `settle`, so that its effects are in place before the next step.
 */
#include "support/user.h"

#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "platform/ui/grid_cells.h"
#include "platform/ui/look.h"
#include "platform/ui/screen_frame.h"
#include "support/testing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QtTest/qtest_gui.h>
#include <QtTest/qtest_widgets.h>

namespace tw::test {
namespace {

// Throws instead of only recording a failure, so the steps that follow do not go on without the
// control they need.
[[noreturn]] void give_up(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

// `isVisible` also needs every parent to be shown, so controls on a hidden page drop out. One that
// is merely scrolled out of sight or covered still counts.
template <typename Widget>
QList<Widget*> visible(const QWidget& root)
{
    QList<Widget*> found = root.findChildren<Widget*>();
    found.removeIf([](const Widget* widget) { return !widget->isVisible(); });
    return found;
}

// Gives a null tab bar when no tab matches, so the pointer must be tested before the index is
// used.
std::pair<QTabBar*, int> find_tab(const QWidget& root, const QString& caption)
{
    for (QTabBar* tabs : visible<QTabBar>(root)) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->isTabVisible(index) && tabs->tabText(index) == ui::literal_caption(caption))
                return {tabs, index};
        }
    }
    return {};
}

/// Through the window, as the system delivers it, so that the focus moves and disabled controls stay deaf.
void mouse(QTest::MouseAction action, QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* window = widget.window();
    QTest::mouseEvent(action, window->windowHandle(), action == QTest::MouseMove ? Qt::NoButton : button, {},
        widget.mapTo(window, at));
}

// Moves halfway before it moves to the end, so the receiver sees the pointer travel with the
// button held. From x 10 to x 50, the moves go to 30 and 50.
void drag(QWidget& widget, QPoint from, QPoint to)
{
    mouse(QTest::MousePress, widget, from);
    mouse(QTest::MouseMove, widget, (from + to) / 2);
    mouse(QTest::MouseMove, widget, to);
    mouse(QTest::MouseRelease, widget, to);
}

/// A check box or an option answers only on its mark and its caption.
QPoint spot_on(const QWidget& widget)
{
    // A control 80 pixels wide is hit 7 pixels from its left edge, one 10 pixels wide at 5.
    return {std::min(widget.width() / 2, 7), widget.height() / 2};
}

} // namespace

User::User(QSize window)
{
    ui::apply_look();
    // TARNWICK_PALETTE=dark shows every screen as a dark desktop theme would.
    if (qEnvironmentVariable("TARNWICK_PALETTE") == "dark")
        QApplication::setPalette(QPalette(QColor(58, 61, 66), QColor(45, 47, 51)));
    // Exceptions must not travel through Qt's event loop, so they become test failures here. The
    // function captures nothing and so does not depend on the life of this object.
    ui::set_guard([](const ui::Handler& handler) {
        try {
            handler();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "A handler failed: " << failure.what();
        }
    });
    desk_ = std::make_unique<ui::Desk>("Tarnwick 3.0");
    // This is how queued steps get their turn while `run_modal` has not yet returned to its
    // caller.
    desk_->on_modal_shown = [this](ui::Screen& shown) { meet(shown); };
    desk_->resize(window);
    desk_->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(desk_.get()));
}

User::~User()
{
    for (const auto& [title, steps] : expected_)
        ADD_FAILURE() << "No screen opened with the title: " << title.toStdString();
}

void User::expect_screen(const QString& title, std::function<void()> steps)
{
    expected_.emplace_back(title, std::move(steps));
}

void User::meet(ui::Screen& shown)
{
    // A screen that is closed already takes no entry, which stays for the next one.
    if (!shown.is_open())
        return;
    if (expected_.empty() || !shown.title().contains(expected_.front().first)) {
        ADD_FAILURE() << "Unexpected screen: " << shown.title().toStdString();
        // Closing the unexpected screen lets its caller go on, where the test would otherwise wait
        // for a user.
        return ui::guard([&] { shown.close(ui::Screen::cancelled); });
    }
    // Copied and removed before it runs: the steps may open another modal screen, which enters
    // `meet` again and must find its own entry in front.
    const auto steps = expected_.front().second;
    expected_.pop_front();
    if (!steps)
        return;
    settle();
    ui::guard(steps);
    EXPECT_FALSE(shown.is_open()) << "Left open: " << shown.title().toStdString()
                                  << ", saying: " << shown.comp_text_form.toStdString();
    // Covers steps that threw or forgot to close the screen, so that its modal run can end.
    ui::guard([&] { shown.close(ui::Screen::cancelled); });
}

int User::visit(ui::Screen& screen, std::function<void()> steps)
{
    // Goes in front of the screens expected already, because this one opens next. The empty piece
    // is contained in every title, so it matches whatever the screen is called.
    expected_.emplace_front(QString(), [&] {
        steps();
        screen.close(ui::Screen::cancelled);
    });
    return screen.run_modal();
}

void User::settle()
{
    // Handling events can post new ones, which a single pass may leave behind.
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    // An open popup rightly holds the input, and activating the window could close it.
    if (!desk_->isActiveWindow() && !QApplication::activePopupWidget()) {
        desk_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(desk_.get()));
    }
}

ui::Screen& User::screen()
{
    settle();
    if (!desk_->front_screen())
        give_up("No screen is open.");
    return *desk_->front_screen();
}

QWidget* User::find(const QString& caption)
{
    QWidget* found = nullptr;
    for (QWidget* widget : visible<QWidget>(screen().frame())) {
        // Pages and containers can bear a caption but only hold other controls. A container with
        // option buttons directly in it is an option group, and that counts as a control.
        const bool is_holder = ui::kind_of(*widget) == ui::Kind::page
            || (ui::kind_of(*widget) == ui::Kind::container
                && !widget->findChild<QRadioButton*>({}, Qt::FindDirectChildrenOnly));
        // A typable list's own box, and the area of a box of several lines, bear its name too.
        const auto* lines = qobject_cast<QPlainTextEdit*>(widget->parentWidget());
        const bool is_part =
            qobject_cast<QComboBox*>(widget->parentWidget()) || (lines && lines->viewport() == widget);
        if (widget->accessibleName() != caption || is_holder || is_part)
            continue;
        // A caption that two controls share is refused, since picking the first could work the
        // wrong one unnoticed.
        if (found)
            give_up("Several controls are called: " + caption);
        found = widget;
    }
    return found;
}

QWidget& User::need(const QString& caption)
{
    QWidget* widget = find(caption);
    if (!widget)
        give_up("No control is called: " + caption + "; the status is: " + screen().comp_text_form);
    return *widget;
}

void User::click(const QString& caption)
{
    // `is_enabled` throws when neither a control nor a tab has the caption. A null from `find`
    // below therefore means that the caption belongs to a tab.
    if (!is_enabled(caption))
        give_up("Cannot be clicked: " + caption);
    if (QWidget* widget = find(caption)) {
        mouse(QTest::MouseClick, *widget, spot_on(*widget));
    } else {
        const auto [tabs, index] = find_tab(screen().frame(), caption);
        mouse(QTest::MouseClick, *tabs, tabs->tabRect(index).center());
    }
    settle();
}

void User::double_click(const QString& caption)
{
    QWidget& widget = need(caption);
    mouse(QTest::MouseDClick, widget, spot_on(widget));
    settle();
}

void User::type(const QString& caption, const QString& text)
{
    click(caption);
    press(Qt::Key_A, Qt::ControlModifier);
    // The first key replaces the selected text. An empty text sends no key, so Delete has to clear
    // the box.
    text.isEmpty() ? press(Qt::Key_Delete) : type(text);
}

void User::type(const QString& text)
{
    settle();
    for (const QChar character : text) {
        // Qt's key codes for Latin letters are those of the capitals: "a" is sent as `Key_A` with
        // the text "a". A line break is sent as Return.
        const auto key = character == '\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, desk_->windowHandle(), key, QString(character), {});
    }
    settle();
}

void User::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    settle();
    QTest::keyClick(desk_->windowHandle(), key, modifiers);
    settle();
}

void User::choose(const QString& caption, const QString& entry)
{
    auto* list = qobject_cast<QComboBox*>(&need(caption));
    // A control that is no list, a disabled list and an unknown entry all give -1 and end in the
    // same failure.
    const int index = list && list->isEnabled() ? list->findText(entry) : -1;
    if (index < 0)
        give_up(caption + " does not offer: " + entry);
    list->setFocus();
    list->showPopup();
    // This only highlights the entry; Return then commits it, as a person's choice would.
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    settle();
}

void User::choose_menu(const QString& caption)
{
    for (QAction* entry : desk_->menuBar()->findChildren<QAction*>()) {
        // An entry with a submenu only leads to others, so it is skipped. The "&" that marks a
        // shortcut letter is dropped, so "&Open" answers to "Open".
        if (!entry->menu() && entry->isEnabled() && desk_->menuBar()->isEnabled()
            && entry->text().remove('&') == caption) {
            entry->trigger();
            return settle();
        }
    }
    give_up("No menu offers: " + caption);
}

void User::click_close_box()
{
    // Takes the first button directly under the frame, so the close box must stay ahead of any
    // other button there.
    QWidget& box = *screen().frame().findChild<QAbstractButton*>({}, Qt::FindDirectChildrenOnly);
    mouse(QTest::MouseClick, box, box.rect().center());
    settle();
}

void User::resize_screen(double factor)
{
    QWidget& frame = screen().frame();
    // A screen of 400x300 with factor 1.5 gives 200x150 more. The drag starts 4 pixels inside the
    // frame's corner and moves by that much.
    const QSize more = screen().size() * factor - screen().size();
    const QPoint corner = frame.rect().bottomRight() - QPoint(4, 4);
    drag(frame, corner, corner + QPoint(more.width(), more.height()));
    settle();
}

QString User::text(const QString& caption)
{
    QWidget& widget = need(caption);
    // A list that cannot be typed in and has no choice shows its placeholder, so that is what the
    // user reads.
    if (const auto* list = qobject_cast<QComboBox*>(&widget))
        return list->currentIndex() >= 0 || list->isEditable() ? list->currentText()
                                                               : list->placeholderText();
    if (const auto* box = qobject_cast<QPlainTextEdit*>(&widget))
        return box->toPlainText();
    for (const QRadioButton* option : widget.findChildren<QRadioButton*>()) {
        if (option->isChecked())
            return option->accessibleName();
    }
    // Labels, buttons and one-line boxes have this property; a widget without it gives an empty
    // string.
    return widget.property("text").toString();
}

QStringList User::entries(const QString& caption)
{
    // The cast is to a reference, so a control that is no list throws instead of giving an empty
    // result.
    const auto& list = dynamic_cast<QComboBox&>(need(caption));
    QStringList texts;
    for (int index = 0; index < list.count(); ++index)
        texts << list.itemText(index);
    return texts;
}

bool User::is_checked(const QString& caption)
{
    return need(caption).property("checked").toBool();
}

bool User::is_enabled(const QString& caption)
{
    const auto [tabs, index] = find_tab(screen().frame(), caption);
    // A control goes before a tab of the same caption; with neither, `need` throws.
    return tabs && !find(caption) ? tabs->isTabEnabled(index) : need(caption).isEnabled();
}

bool User::sees(const QString& caption)
{
    const auto labels = visible<QLabel>(screen().frame());
    // Labels are tried first and end the search on a match. Otherwise `find` still throws when
    // several controls share the caption.
    return std::any_of(
               labels.begin(), labels.end(), [&](const QLabel* label) { return label->text() == caption; })
        || find(caption) || find_tab(screen().frame(), caption).first;
}

QString User::focused()
{
    settle();
    return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName() : QString();
}

QString User::page()
{
    // Speaks for the first page frame only, so the screen must have one.
    const ui::PageFrame frame = ui::frames_of(screen()).at(0);
    return frame.page(frame.active_page()).caption();
}

QString User::title()
{
    return screen().title();
}

QString User::status()
{
    return screen().status_line().text().trimmed();
}

QColor User::status_colour()
{
    return screen().status_line().background();
}

QStringList User::statuses_while_waiting(const std::function<void()>& steps)
{
    // Timers run during every wait.
    QStringList seen;
    QTimer look;
    // Looks every 20 milliseconds and notes only changes: "A", "A", "B", "A" gives three entries.
    // A text shown for less time than that can be missed.
    look.callOnTimeout([&] {
        if (Waiting::is_active() && ui::desk().front_screen()
            && ui::desk().front_screen()->has_status_line()) {
            const QString text = ui::desk().front_screen()->status_line().text();
            if (seen.isEmpty() || seen.last() != text)
                seen << text;
        }
    });
    look.start(20);
    steps();
    return seen;
}

std::pair<QTableView*, int> User::find_column(const QString& header)
{
    for (QTableView* grid : visible<QTableView>(screen().frame())) {
        // Counts captions anew for each grid, so a second "Quantity" in the same grid is
        // "Quantity#2". Without a grid name in the header, the first grid that has the column
        // wins.
        QHash<QString, int> seen;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QString caption = grid->model()->headerData(column, Qt::Horizontal).toString();
            const QString name =
                ++seen[caption] == 1 ? caption : caption + '#' + QString::number(seen[caption]);
            if (header == name || header == grid->accessibleName() + '/' + name)
                return {grid, column};
        }
    }
    give_up("No grid has the column: " + header);
}

QStringList User::column(const QString& header)
{
    const auto [grid, column] = find_column(header);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QModelIndex cell = grid->model()->index(row, column);
        const QVariant check = cell.data(Qt::CheckStateRole);
        // A cell without a check state has no check box, so its text is given instead.
        texts << (!check.isValid() ? cell.data().toString() : check.toInt() == Qt::Checked ? "[x]" : "[ ]");
    }
    return texts;
}

int User::current_row(const QString& header)
{
    // The highlight is kept by the grid's delegate, not by its selection. The cast is unchecked,
    // so the grid must use `ui::GridCells`.
    return static_cast<ui::GridCells*>(find_column(header).first->itemDelegate())->highlighted_row;
}

QPoint User::reach_cell(int row, const QString& header)
{
    const auto [grid, column] = find_column(header);
    const QModelIndex cell = grid->model()->index(row, column);
    if (!cell.isValid())
        give_up("The grid has no row " + QString::number(row));
    // Must come before the position is worked out, because scrolling moves the cell.
    grid->scrollTo(cell);
    // Only the part in view counts: a cell from x 0 to 599 in a viewport that ends at 399 is hit
    // at 199, not beyond the edge.
    return grid->viewport()->mapTo(desk_.get(), (grid->visualRect(cell) & grid->viewport()->rect()).center());
}

QPoint User::reach_header(const QString& header)
{
    const auto [grid, column] = find_column(header);
    QHeaderView& strip = *grid->horizontalHeader();
    // Brings the column into view and names the current row, so that the grid need not jump to
    // another one. With no current row, -1 becomes 0.
    grid->scrollTo(grid->model()->index(std::max(grid->currentIndex().row(), 0), column));
    return strip.mapTo(desk_.get(),
        QPoint(strip.sectionViewportPosition(column) + strip.sectionSize(column) / 2, strip.height() / 2));
}

void User::click_cell(int row, const QString& header)
{
    mouse(QTest::MouseClick, *desk_, reach_cell(row, header));
    settle();
}

void User::double_click_cell(int row, const QString& header)
{
    mouse(QTest::MouseDClick, *desk_, reach_cell(row, header));
    settle();
}

void User::type_in_cell(int row, const QString& header, const QString& text)
{
    click_cell(row, header);
    // `type` sends the line break as Return, which finishes the entry.
    type(text + '\n');
}

void User::double_click_header(const QString& header)
{
    mouse(QTest::MouseDClick, *desk_, reach_header(header));
    settle();
}

void User::right_click_header(const QString& header)
{
    mouse(QTest::MouseClick, *desk_, reach_header(header), Qt::RightButton);
    settle();
}

void User::drag_header(const QString& header, const QString& onto)
{
    const QPoint from = reach_header(header);
    const QPoint to = reach_header(onto);
    // A header section changes places once the pointer passes the middle of its target, so the
    // drop goes 5 pixels beyond it: from x 50 to 250 ends at 255, from 250 to 50 at 45.
    drag(*desk_, from, to + QPoint(to.x() > from.x() ? 5 : -5, 0));
    settle();
}

void User::widen_column(const QString& header, int pixels)
{
    const auto [grid, column] = find_column(header);
    // The last pixel of the section is where its width can be dragged. In a column 100 wide that
    // starts at 0, the middle is 50 and the edge 50 + 49 = 99.
    const QPoint edge = reach_header(header) + QPoint(grid->columnWidth(column) / 2 - 1, 0);
    drag(*desk_, edge, edge + QPoint(pixels, 0));
    settle();
}

void User::look(const QString& name)
{
    // Both checks run whether or not pictures are wanted, and a fault does not keep the picture
    // from being saved.
    EXPECT_THAT(visual_faults(screen()), testing::IsEmpty()) << name.toStdString();
    EXPECT_THAT(reading_faults(screen()), testing::IsEmpty()) << name.toStdString();
    const Path folder = qEnvironmentVariable("TARNWICK_SCREENSHOTS");
    if (folder.is_empty())
        return;
    file_system().make_folder(folder);
    screen().frame().grab().save((folder / (name + ".png")).text());
}

} // namespace tw::test
