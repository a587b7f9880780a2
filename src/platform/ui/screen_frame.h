#pragma once

#include <QPointer>
#include <QWidget>

class QRubberBand;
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
    void set_inner_size(const QSize& size);
    void set_front(bool is_front);

    /// Gives the focus back to the control that had it last.
    void restore_focus();
    void note_focus(QWidget* focused) { last_focused_ = focused; }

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

    enum class Drag { none, move, resize };

    Screen& screen_;
    QToolButton* close_box_;
    QWidget* corner_;
    QPointer<QRubberBand> outline_;
    QPointer<QWidget> last_focused_;
    QPoint grip_;
    Drag drag_ = Drag::none;
    bool is_front_ = false;
};

} // namespace tw::ui
