#include "platform/ui/desk.h"

#include "platform/base/error.h"
#include "platform/base/waiting.h"
#include "platform/ui/look.h"
#include "platform/ui/reading.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_frame.h"
#include "platform/ui/shade.h"
#include "platform/ui/status_line.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

namespace tw::ui {
namespace {

Desk* the_desk = nullptr;

/// How long a wait lasts before its text is shown.
constexpr int noticing_milliseconds = 250;
std::map<QString, Handler> openers;

class Surface final : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), blend(palette().color(QPalette::Window), QColor(60, 76, 98), 0.22));
    }
};

struct Keeper final : QObject {
    using QObject::QObject;

    std::unique_ptr<Screen> screen;
};

bool is_input(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Drop: return true;
    default: return false;
    }
}

/// Of the screens that take input, the one that was last in front: Qt lists widgets from the back.
Screen* topmost(const std::vector<Screen*>& screens, const QWidget& surface)
{
    Screen* top = nullptr;
    for (const QObject* child : surface.children()) {
        for (Screen* screen : screens) {
            if (&screen->frame() == child && screen->frame().isVisible() && screen->frame().isEnabled())
                top = screen;
        }
    }
    return top;
}

} // namespace

Desk::Desk(const QString& title)
{
    the_desk = this;
    install_reading();
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setCentralWidget(new Surface);
    shade_ = new Shade(centralWidget());
    // The bar keeps its height while it is empty, so that the room for screens never changes.
    menuBar()->setNativeMenuBar(false);
    menuBar()->setFixedHeight(fontMetrics().height() + 11);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow_focus(now); });
    // Shown only while the program waits with no screen open, as it does when it writes the exit backup.
    own_status_ = new StatusLine;
    own_status_->setParent(centralWidget());
    own_status_->hide();
    Waiting::set_observer([this](const QString& text) { show_waiting(text); });
    noticing_.setSingleShot(true);
    noticing_.setInterval(noticing_milliseconds);
    connect(&noticing_, &QTimer::timeout, this, [this] { tell_waiting(); });
}

Desk::~Desk()
{
    Waiting::set_observer({});
    qApp->disconnect(this);
    while (!screens_.empty()) {
        Screen* last = screens_.back();
        guard([last] { last->close(Screen::cancelled); });
        std::erase(screens_, last);
    }
    for (QObject* child : QObjectList(children())) {
        if (dynamic_cast<Keeper*>(child))
            delete child;
    }
    the_desk = nullptr;
}

void Desk::show_filling_display()
{
    setGeometry(screen()->availableGeometry());
    showMaximized();
    activateWindow();
    // The window manager has the last word on the size, and the first screen is scaled by it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QSize Desk::inner_size() const
{
    return (size() - QSize(0, menuBar()->height()) - ScreenFrame::border).expandedTo({1, 1});
}

void Desk::set_menus(const std::vector<Menu>& menus)
{
    // Clearing the bar keeps the lists themselves, whose entries could still be triggered.
    for (QAction* list : menuBar()->actions())
        delete list->menu();
    menuBar()->clear();
    for (const Menu& menu : menus) {
        QMenu* list = menuBar()->addMenu(menu.caption);
        for (const auto& [caption, choose] : menu.entries) {
            if (caption.isEmpty())
                list->addSeparator();
            else
                // An entry chosen by a screen reader during a wait, or chosen just before one began, would
                // otherwise act inside it.
                connect(
                    list->addAction(caption), &QAction::triggered, this,
                    [choose = choose] {
                        if (!Waiting::is_active())
                            guard(choose);
                    },
                    Qt::QueuedConnection);
        }
    }
}

void Desk::open_modeless(std::unique_ptr<Screen> screen)
{
    Screen& fresh = *screen;
    for (Screen* open : screens_) {
        if (typeid(*open) == typeid(fresh))
            return bring_to_front(*open);
    }
    auto* keeper = new Keeper(this);
    keeper->screen = std::move(screen);
    keepers_[&fresh] = keeper;
    fresh.open(false, true);
}

void Desk::add(Screen& screen)
{
    screen.frame().setParent(centralWidget());
    screen.frame().hide();
    screens_.push_back(&screen);
    apply_modality();
}

void Desk::remove(Screen& screen)
{
    std::erase(screens_, &screen);
    if (waiting_screen_ == &screen)
        waiting_screen_ = nullptr;
    if (front_ == &screen)
        front_ = nullptr;
    screen.frame().hide();
    screen.frame().setParent(nullptr);
    if (const auto kept = keepers_.extract(&screen))
        kept.mapped()->deleteLater();
    apply_modality();
    if (Screen* next = topmost(screens_, *centralWidget()))
        bring_to_front(*next);
    place_shade();
}

void Desk::place_shade()
{
    const auto is_beside_front = [this](const Screen* screen) {
        return screen != front_ && screen->frame().isVisible();
    };
    const bool is_needed =
        front_ && front_->frame().isVisible() && std::ranges::any_of(screens_, is_beside_front);
    shade_->cover_all_but(is_needed ? &front_->frame() : nullptr);
}

bool Desk::close_dependants(const Screen& screen)
{
    while (&screen == screens_.front() && screens_.size() > 1) {
        Screen& last = *screens_.back();
        if (!last.request_close()) {
            bring_to_front(last);
            return false;
        }
    }
    return true;
}

void Desk::apply_modality()
{
    // A modal screen that works out of sight greys nothing: the wait that it holds keeps the input away.
    const auto last_modal = std::find_if(screens_.rbegin(), screens_.rend(),
        [](const Screen* screen) { return screen->is_modal_ && !screen->is_hidden_; });
    const qsizetype first_enabled = std::max<qsizetype>(screens_.rend() - last_modal - 1, 0);
    // With the focus on the window itself, Qt does not hand it from one control to the next as they go off.
    if (first_enabled > 0)
        setFocus();
    for (qsizetype place = 0; place < std::ssize(screens_); ++place)
        screens_[place]->frame().setEnabled(place >= first_enabled);
    menuBar()->setEnabled(first_enabled == 0);
}

void Desk::bring_to_front(Screen& screen)
{
    if (!screen.frame().isEnabled())
        return;
    const bool is_new_in_front = std::exchange(front_, &screen) != &screen;
    for (Screen* open : screens_)
        open->frame().set_front(open == &screen);
    screen.frame().raise();
    place_shade();
    screen.frame().restore_focus();
    // Afterwards, because the screen may answer by closing.
    if (is_new_in_front) {
        QTimer::singleShot(0, &screen.frame(), [this, &screen] {
            if (front_ == &screen)
                guard([&] { screen.activated(); });
        });
    }
}

void Desk::follow_focus(QWidget* focused)
{
    for (Screen* screen : screens_) {
        if (screen->frame().isAncestorOf(focused)) {
            screen->frame().note_focus(focused);
            if (screen != front_)
                bring_to_front(*screen);
            return;
        }
    }
}

void Desk::show_waiting(const QString& text)
{
    const bool was_waiting = std::exchange(is_waiting_, !text.isEmpty());
    waiting_text_ = text;
    if (is_waiting_ && !was_waiting) {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The screen that started the wait keeps its text, even if another comes to the front meanwhile.
        waiting_screen_ = front_ ? front_ : topmost(screens_, *centralWidget());
        // A wait too short to notice leaves the status line as it is, rather than make it flicker.
        noticing_.start();
        return;
    }
    if (!is_waiting_ && was_waiting) {
        noticing_.stop();
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }
    if (!noticing_.isActive())
        tell_waiting();
}

void Desk::tell_waiting()
{
    const bool is_on_a_screen = waiting_screen_
        && std::ranges::find(screens_, waiting_screen_) != screens_.end()
        && waiting_screen_->has_status_line();
    if (is_on_a_screen)
        waiting_screen_->show_waiting(waiting_text_);
    if (!is_waiting_)
        waiting_screen_ = nullptr;

    const bool is_on_the_desk = is_waiting_ && !is_on_a_screen;
    if (is_on_the_desk) {
        const QRect room = centralWidget()->rect();
        const int height = own_status_->sizeHint().height();
        own_status_->setGeometry(room.left() + 12, room.bottom() - height - 12, room.width() - 24, height);
        own_status_->display(status_colour(StatusColours::standard, 0), waiting_text_);
        own_status_->raise();
    }
    own_status_->setVisible(is_on_the_desk);
}

void Desk::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void Desk::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // So that the close box and every control of each screen can still be reached.
    for (Screen* screen : screens_)
        screen->frame().follow_desk();
}

/// Installed on the whole application, but only during a wait. A box that opens meanwhile, such as the
/// error trap's, must still be answered, and itself keeps the input from the screens.
bool Desk::eventFilter(QObject*, QEvent* event)
{
    return is_input(*event) && !QApplication::activeModalWidget();
}

Desk& desk()
{
    if (!the_desk)
        throw Error(ErrorNumber::internal, "The main window is not open.");
    return *the_desk;
}

bool has_desk()
{
    return the_desk != nullptr;
}

void register_screen(const QString& name, Handler open)
{
    openers[name] = std::move(open);
}

bool open_screen(const QString& name)
{
    const auto found = openers.find(name);
    if (found != openers.end())
        found->second();
    return found != openers.end();
}

} // namespace tw::ui
