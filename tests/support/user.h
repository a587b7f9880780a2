#pragma once

#include "platform/ui/desk.h"
#include "platform/ui/screen.h"

#include <deque>

class QTableView;

namespace tw::test {

/// Works the screens as a person does, finding each control of the front screen by its caption. It brings
/// its own main window, the size of a 1366x768 display. A control that is missing or off fails the test,
/// and so does an `Error` in a handler.
class User {
public:
    explicit User(QSize window = {1366, 700});
    ~User();

    /// What to do in the next modal screen, whose title must hold this piece. The steps must close it;
    /// without steps it is left to close by itself. An unexpected or an unused one fails the test.
    void expect_screen(const QString& title, std::function<void()> steps);
    /// Runs a modal screen with those steps, closes it if they have not, and returns its result.
    int visit(ui::Screen& screen, std::function<void()> steps);

    /// A button, check box, option or tab.
    void click(const QString& caption);
    void double_click(const QString& caption);
    /// Replaces the text of a box, key by key. The focus stays in it.
    void type(const QString& caption, const QString& text);
    void choose(const QString& caption, const QString& entry);
    /// To whatever has the focus.
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void choose_menu(const QString& caption);
    void click_close_box();
    /// Drags the screen's corner until it is that multiple of its size.
    void resize_screen(double factor);

    /// Of a box or a list; of an option group, its chosen option.
    QString text(const QString& caption);
    QStringList entries(const QString& caption);
    bool is_checked(const QString& caption);
    bool is_enabled(const QString& caption);
    /// Whether a control, a tab or a label of that caption can be seen.
    bool sees(const QString& caption);
    /// The name of the control that has the focus.
    QString focused();
    QString page();
    QString title();
    /// Without outer blanks.
    QString status();
    QColor status_colour();
    /// Takes the steps, and returns each text that the status line of the front screen showed while a wait
    /// lasted long enough to be noticed.
    QStringList statuses_while_waiting(const std::function<void()>& steps);

    // Grids. Rows count from 0. A header is its caption, or "Quantity#2" for the second of that caption;
    // where a page has several grids, "Grid name/Header".

    /// The texts of its cells; "[x]" and "[ ]" for check boxes.
    QStringList column(const QString& header);
    /// -1 when no row is highlighted.
    int current_row(const QString& header);
    void click_cell(int row, const QString& header);
    void double_click_cell(int row, const QString& header);
    /// Clicks the cell, types and presses Enter.
    void type_in_cell(int row, const QString& header, const QString& text);
    void double_click_header(const QString& header);
    void right_click_header(const QString& header);
    void drag_header(const QString& header, const QString& onto);
    void widen_column(const QString& header, int pixels);

    /// Fails when the front screen does not fit the window, a caption is clipped, controls overlap or an
    /// input has no name. Saves NAME.png when TARNWICK_SCREENSHOTS names a folder, under a dark palette when
    /// TARNWICK_PALETTE is "dark".
    void look(const QString& name);

    /// Null when the front screen shows none of that name.
    QWidget* find(const QString& caption);
    ui::Screen& screen();
    /// Lets the event loop catch up.
    void settle();

private:
    QWidget& need(const QString& caption);
    std::pair<QTableView*, int> find_column(const QString& header);
    QPoint reach_cell(int row, const QString& header);
    QPoint reach_header(const QString& header);
    void meet(ui::Screen& screen);

    std::unique_ptr<ui::Desk> desk_;
    std::deque<std::pair<QString, std::function<void()>>> expected_;
};

/// What keeps a screen, as it is shown, from being read: one line a fault.
QStringList visual_faults(const ui::Screen& screen);
/// Each push or tool button that the user cannot see whole without scrolling, as the screen opens on a
/// display: the screen must fit it, as far as its controls allow, so that no button is missed. A screen that
/// the user has made smaller than its text allows scrolls, and so does one on a display too small for it.
QStringList buttons_out_of_sight(const ui::Screen& screen);
/// What a screen reader would be told wrongly: a control that takes input or acts must be read by its caption
/// or by the label beside it, be labelled by that label, and be read in the state that it shows.
QStringList reading_faults(const ui::Screen& screen);

} // namespace tw::test
