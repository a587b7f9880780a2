#pragma once

#include "platform/ui/arrangement.h"

namespace tw::ui {

class Screen;

/// What a screen and a page have in common: they hold controls, load and store them, and reach the
/// screen's status line.
class Panel {
public:
    virtual ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    /// Every control placed here, but not those of pages within, from or to its binding.
    void load();
    void store();
    /// Puts the focus on the first control that takes it.
    void focus_first();
    /// Puts the focus on the control shown here whose binding has that name, or a column of that stem. False
    /// where there is none.
    bool focus_on(const QString& name);

    void show_status(int code, const QString& text);
    /// Shows the outcome of an operation, and says whether it succeeded.
    template <typename Outcome>
    bool show_status(const Outcome& outcome)
    {
        show_status(outcome.code(), outcome.text());
        return outcome.code() == 0;
    }
    /// Clears the status line and shows it cleared.
    void clear_status();

    /// The screen that it is, or lies in. A page has none until that screen's constructor has placed it.
    Screen& screen();
    /// Whether that screen is open. Handlers run only then.
    bool is_open();
    QWidget& widget() const { return *widget_; }
    const std::vector<Control>& controls() const { return controls_; }

    /// The user has changed a control here that is not `quiet`.
    virtual void edited() {}

protected:
    Panel();

    /// Gives the panel its controls: once, in its constructor.
    void place(const Item& content, const QMargins& margins);

private:
    friend class PageFrameState;

    Screen* find_screen();

    QPointer<QWidget> widget_;
    std::vector<Control> controls_;
    /// For a page, its frame.
    ControlState* holder_ = nullptr;
};

/// The widgets under `root` at which Tab stops, in order. `also` is listed in its place even if it is none.
std::vector<QWidget*> tab_stops(const QWidget& root, const QWidget* also = nullptr);

} // namespace tw::ui
