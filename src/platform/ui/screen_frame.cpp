/*
 * Draws the frame around a screen and turns mouse and keys into moves, resizes, page turns, zooms
 * and closes. Sizes pass through `set_inner_size`, which lays out the scroll view, close box and
 * corner and then fits the content. A size chosen by the user comes by `resize_by_user`, which
 * also tells the screen so that it can scale; a change of the desk comes by `follow_desk`, which
 * does not. While the corner is hidden the user cannot resize the screen.
 */
#include "platform/ui/screen_frame.h"

#include "platform/base/waiting.h"
#include "platform/ui/desk.h"
#include "platform/ui/look.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace tw::ui {
namespace {

constexpr int title_height = ScreenFrame::border.height() - 1;
constexpr int corner_size = 12;
/// So much of the title bar stays within the main window, wherever it is dragged.
constexpr int least_in_reach = 100;
const QColor front_title(38, 70, 110);
const QColor back_title(122, 134, 148);

class CloseBox final : public QToolButton {
public:
    using QToolButton::QToolButton;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (isEnabled() && underMouse())
            painter.fillRect(rect(), QColor(196, 43, 28));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255, isEnabled() ? 255 : 60), 1.4));
        const QRectF cross = QRectF(-4.5, -4.5, 9, 9).translated(QRectF(rect()).center());
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
};

class Corner final : public QWidget {
public:
    using QWidget::QWidget;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(back_title);
        for (const int from : {3, 7})
            painter.drawLine(from, height() - 1, width() - 1, from);
    }
};

} // namespace

ScreenFrame::ScreenFrame(Screen& screen)
    : screen_(screen), view_(new QScrollArea(this)), close_box_(new CloseBox(this)), corner_(new Corner(this))
{
    // The frame paints the screen's background, so the view is clear wherever it shows no control.
    view_->setFrameShape(QFrame::NoFrame);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->viewport()->setAutoFillBackground(false);
    view_->setWidget(&screen.widget());
    // Must follow `setWidget`, which turns the filling on.
    screen.widget().setAutoFillBackground(false);
    close_box_->setAccessibleName("Close");
    close_box_->setToolTip("Close (Ctrl+W)");
    close_box_->setFocusPolicy(Qt::NoFocus);
    connect(close_box_, &QToolButton::clicked, this, [this] {
        // A screen reader reaches the box during a wait too, and the screen must outlive the wait.
        if (!Waiting::is_active())
            guard([this] { screen_.request_close(); });
    });
    corner_->setCursor(Qt::SizeFDiagCursor);
    corner_->setToolTip("Drag to scale the screen (Ctrl+Plus, Ctrl+Minus)");
    corner_->raise();
    corner_->hide();
}

void ScreenFrame::set_title(const QString& title)
{
    setAccessibleName(title);
    update();
}

bool ScreenFrame::is_closable() const
{
    // Asks about the box alone, so a frame that is disabled as a whole does not count as one that
    // cannot be closed.
    return close_box_->isEnabledTo(this);
}

void ScreenFrame::set_closable(bool closable)
{
    close_box_->setEnabled(closable);
}

QSize ScreenFrame::inner_size() const
{
    return view_->size();
}

void ScreenFrame::set_inner_size(const QSize& size)
{
    // A size set on purpose replaces the one `follow_desk` would go back to.
    size_before_narrowing_.reset();
    resize(size + border);
    view_->setGeometry({QPoint(1, title_height), size});
    close_box_->setGeometry(width() - 38, 0, 38, title_height);
    corner_->setGeometry(width() - corner_size - 1, height() - corner_size - 1, corner_size, corner_size);
    fit_content();
}

void ScreenFrame::set_content_size(const QSize& size)
{
    content_size_ = size;
    fit_content();
}

QSize ScreenFrame::size_to_show(const QSize& room) const
{
    const int bar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    QSize size = content_size_.boundedTo(room);
    // With bars of 15, content of 1000 by 500 in a room of 800 by 600 is cut to 800 by 500, then
    // grows to 800 by 515 so that the lower bar hides nothing.
    if (content_size_.width() > size.width())
        size.setHeight(std::min(room.height(), content_size_.height() + bar));
    if (content_size_.height() > size.height())
        size.setWidth(std::min(room.width(), content_size_.width() + bar));
    return size;
}

/// The screen fills the view, and is no smaller than its content. A scroll bar takes room from the other
/// direction, and may so call for the second bar.
void ScreenFrame::fit_content()
{
    const QSize room = view_->size();
    const int bar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    bool is_too_wide = content_size_.width() > room.width();
    bool is_too_high = content_size_.height() > room.height();
    // In a view of 800 by 500 with bars of 15, content of 1000 by 495 is too wide; the lower bar
    // leaves 485, so it is too high as well. The next line can add a bar only where the other is
    // already counted, so no third pass is needed.
    is_too_high = is_too_high || (is_too_wide && content_size_.height() > room.height() - bar);
    is_too_wide = is_too_wide || (is_too_high && content_size_.width() > room.width() - bar);
    const QSize shown = room - QSize(is_too_high ? bar : 0, is_too_wide ? bar : 0);
    screen_.widget().resize(content_size_.expandedTo(shown));
}

void ScreenFrame::note_focus(QWidget* focused)
{
    last_focused_ = focused;
    if (!focused || !screen_.widget().isAncestorOf(focused))
        return;
    // The whole control where it fits, and otherwise its beginning, where the typing goes.
    const QRect place(focused->mapTo(&screen_.widget(), QPoint()), focused->size());
    const QSize room = view_->viewport()->size() - QSize(16, 16);
    const QSize shown = place.size().boundedTo(room.expandedTo({0, 0}));
    // A point and margins around it describe the part to show, with 8 to spare on each side. In a
    // view of 300 by 200, a control of 500 by 40 at (20, 60) gives the point (162, 80) and margins
    // of 150 and 28: columns 12 to 312, which take in its beginning.
    view_->ensureVisible(place.x() + shown.width() / 2, place.y() + shown.height() / 2, shown.width() / 2 + 8,
        shown.height() / 2 + 8);
}

void ScreenFrame::set_front(bool is_front)
{
    is_front_ = is_front;
    update();
}

void ScreenFrame::restore_focus()
{
    if (isAncestorOf(QApplication::focusWidget()))
        return;
    // A control may have been given the focus before the screen was shown.
    QWidget* wanted = last_focused_ ? last_focused_.data() : focusWidget();
    // It may since have been disabled or put on a hidden page.
    if (wanted && wanted != this && wanted->isEnabled() && wanted->isVisibleTo(this))
        return wanted->setFocus(Qt::OtherFocusReason);
    // The frame takes the keyboard first, so that its keys work even where `focus_first` finds no
    // control.
    setFocus();
    screen_.focus_first();
}

void ScreenFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), is_front_ ? front_title : back_title);
    painter.fillRect(view_->geometry(), palette().window());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::white);
    const QRect room(12, 0, close_box_->x() - 16, title_height);
    painter.drawText(room, Qt::AlignVCenter,
        painter.fontMetrics().elidedText(accessibleName(), Qt::ElideRight, room.width()));
}

void ScreenFrame::mousePressEvent(QMouseEvent* event)
{
    desk().bring_to_front(screen_);
    if (event->button() != Qt::LeftButton)
        return;
    grip_ = event->pos();
    // The corner does not handle presses itself, so they arrive here.
    if (corner_->isVisible() && corner_->geometry().contains(grip_)) {
        drag_ = Drag::resize;
        // A child of the parent, so that it can be drawn beyond the frame, which keeps its size
        // until the button is released.
        outline_ = new QRubberBand(QRubberBand::Rectangle, parentWidget());
        outline_->setGeometry(geometry());
        outline_->show();
    } else if (grip_.y() < title_height) {
        drag_ = Drag::move;
    }
}

void ScreenFrame::mouseMoveEvent(QMouseEvent* event)
{
    // A moved frame carries its own coordinates along, so this is the step since the last move; in
    // a resize it is the whole way from the grip.
    const QPoint way = event->pos() - grip_;
    const QSize room = parentWidget()->size();
    if (drag_ == Drag::move) {
        // A frame 400 wide in a room of 1000 may lie from -300 to 900.
        move(std::max(least_in_reach - width(), std::min(x() + way.x(), room.width() - least_in_reach)),
            std::max(0, std::min(y() + way.y(), room.height() - title_height)));
    } else if (drag_ == Drag::resize) {
        const QSize wanted = size() + QSize(way.x(), way.y());
        outline_->resize(wanted.boundedTo(room - QSize(x(), y())).expandedTo(border * 2));
    }
}

void ScreenFrame::mouseReleaseEvent(QMouseEvent*)
{
    if (std::exchange(drag_, Drag::none) != Drag::resize)
        return;
    // The outline has the size of the whole frame, while `resize_by_user` takes the size inside
    // it.
    const QSize wanted = outline_->size() - border;
    delete outline_;
    resize_by_user(wanted);
}

void ScreenFrame::resize_by_user(const QSize& size)
{
    if (corner_->isHidden() || size == screen_.size())
        return;
    set_inner_size(size);
    guard([this] { screen_.resized_by_user(); });
}

// The key goes through the box's click, so it heeds a wait in the same way.
void ScreenFrame::close_by_key()
{
    // A key, unlike a click on the greyed box, gives no sign that it was refused unless the screen says so.
    if (close_box_->isEnabled())
        close_box_->click();
    else
        guard([this] { screen_.explain_staying_open(); });
}

void ScreenFrame::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!(event->modifiers() & Qt::ControlModifier)) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            press_enter();
        else if (key == Qt::Key_Escape && desk().screens().front() != &screen_)
            close_by_key();
        return;
    }

    const auto turn_page = [this](int step) {
        for (PageFrame& pages : frames_of(screen_))
            guard([&] { pages.turn(step); });
    };
    const auto zoom = [this](double step) { guard([&] { screen_.zoom(step); }); };
    switch (key) {
    case Qt::Key_W:
    case Qt::Key_F4: return close_by_key();
    case Qt::Key_Tab:
    case Qt::Key_PageDown: return turn_page(1);
    case Qt::Key_Backtab:
    case Qt::Key_PageUp: return turn_page(-1);
    case Qt::Key_Plus:
    case Qt::Key_Equal: return zoom(1.125);
    case Qt::Key_Minus: return zoom(1 / 1.125);
    }
}

void ScreenFrame::zoom(double step)
{
    const QSize room = desk().inner_size();
    const QSize wanted = screen_.size() * step;
    // From 800 by 600 a step of 1.125 wants 900 by 675; in a room of 840 by 700 that becomes 840
    // by 630, with the proportions kept.
    resize_by_user(wanted.boundedTo(room) == wanted ? wanted : wanted.scaled(room, Qt::KeepAspectRatio));
    keep_within_desk();
}

void ScreenFrame::keep_within_desk()
{
    const QSize room = desk().inner_size();
    // Zero wins where the screen is larger than the room, so its upper left corner stays in view.
    move(std::max(0, std::min(x(), room.width() - screen_.size().width())),
        std::max(0, std::min(y(), room.height() - screen_.size().height())));
}

void ScreenFrame::follow_desk()
{
    const QSize room = desk().inner_size();
    const QSize wanted = size_before_narrowing_.value_or(inner_size());
    if (wanted.boundedTo(room) == wanted) {
        if (wanted != inner_size())
            set_inner_size(wanted);
    } else {
        // Its layout and its scale stay as they are, so that its text keeps its size.
        set_inner_size(size_to_show(wanted.boundedTo(room)));
        // Set after `set_inner_size`, which clears it. For a screen of 900 by 600 in a room of 700
        // by 650, the 900 by 600 is remembered and comes back when the room allows it.
        size_before_narrowing_ = wanted;
    }
    keep_within_desk();
}

void ScreenFrame::press_enter()
{
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
        return focused->click();
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button->click();
    }
    // With no button to press, Enter moves on like Tab.
    focusNextPrevChild(true);
}

/// Tab goes round within the screen, in reading order.
bool ScreenFrame::focusNextPrevChild(bool forward)
{
    const QWidget* focused = focusWidget();
    const std::vector<QWidget*> stops = tab_stops(screen_.widget(), focused);
    // A stop may be a control made of parts, one of which has the focus.
    const auto holds_focus = [focused](const QWidget* stop) {
        return stop == focused || stop->isAncestorOf(focused);
    };
    const auto at = std::find_if(stops.begin(), stops.end(), holds_focus);
    const qsizetype count = std::ssize(stops);
    // With nowhere to go, the frame holds the keyboard itself. Returning true keeps Qt from moving
    // the focus out of the screen.
    if (count == 0 || (count == 1 && at != stops.end() && !(*at)->isEnabled())) {
        setFocus();
        return true;
    }
    // Going back adds `count - 1` instead of taking 1 away, so the index is never negative: from
    // the first of 4 stops, (0 + 3) % 4 is 3. Without a focused stop both directions begin at the
    // first.
    const qsizetype next = at == stops.end() ? 0 : (at - stops.begin() + (forward ? 1 : count - 1)) % count;
    stops[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace tw::ui
