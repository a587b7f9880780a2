#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QRubberBand;
class QScrollArea;
class QToolButton;

namespace tw::ui {

class Screen;

/// The window round a screen: the title bar that moves it, the close box, the corner that resizes it,
/// and the keys that hold for a whole screen.
class ScreenFrame final : public QWidget {
public:
    /// What the frame adds to the size of its screen.
    static constexpr QSize border{2, 29};

    explicit ScreenFrame(Screen& screen);

    void set_title(const QString& title);
    bool is_closable() const;
    void set_closable(bool closable);
    void set_resizable() { corner_->show(); }
    /// The room that the screen shows itself in.
    QSize inner_size() const;
    void set_inner_size(const QSize& size);
    /// What the screen's controls are placed in. Where it is larger than the inner size, scroll bars show
    /// the rest.
    QSize content_size() const { return content_size_; }
    void set_content_size(const QSize& size);
    /// The least inner size, within `room`, that shows the whole content or else scrolls it, with room for
    /// the scroll bars that it needs.
    QSize size_to_show(const QSize& room) const;
    void set_front(bool is_front);
    /// Resizes it by that step, as far as the main window has room, and lets the screen follow.
    void zoom(double step);
    /// Moves it as far as needed to lie within the main window.
    void keep_within_desk();
    /// After the main window has changed its size: a screen that no longer fits is shown within it, and
    /// scrolls the rest, until the window has room again for the size that it had.
    void follow_desk();

    /// Gives the focus back to the control that had it last.
    void restore_focus();
    /// Scrolls the control into sight, where the screen does not show all of itself.
    void note_focus(QWidget* focused);

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Escape, Ctrl+W and Ctrl+F4.
    void close_by_key();
    bool focusNextPrevChild(bool forward) override;

    void press_enter();
    void resize_by_user(const QSize& size);
    void fit_content();

    enum class Drag { none, move, resize };

    Screen& screen_;
    QScrollArea* view_;
    QSize content_size_;
    /// The inner size before the main window became too small for it.
    std::optional<QSize> size_before_narrowing_;
    QToolButton* close_box_;
    QWidget* corner_;
    QPointer<QRubberBand> outline_;
    QPointer<QWidget> last_focused_;
    QPoint grip_;
    Drag drag_ = Drag::none;
    bool is_front_ = false;
};

} // namespace tw::ui
