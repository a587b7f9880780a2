#pragma once

#include "platform/ui/binding.h"
#include "platform/ui/guard.h"
#include "platform/ui/members.h"

#include <QLabel>
#include <QPointer>

#include <memory>

namespace tw::ui {

class Panel;

/// The name that assistive tools read, for the control and any box of its own within it.
void name_control(QWidget& widget, const QString& name);

/// What the handles on one control share. Each kind of control derives its own.
class ControlState : public QObject {
public:
    ControlState(QWidget* widget, const QString& caption, Binding binding);
    ~ControlState() override;

    virtual Value value() const { return {}; }
    /// Never counts as a change by the user.
    virtual void set_value(const Value&) {}
    virtual void apply_read_only() {}
    virtual void apply_caption();

    /// Each kind calls this for a change that the user made.
    void changed_by_user();
    /// Runs a handler of this control, as long as its screen is open.
    void fire(const Handler& handler);
    /// The same for a button's click: the box that has the focus is left first, and may refuse.
    void click(const Handler& handler);
    /// The longest text that may be entered; 0 for any.
    int limit() const;
    /// Fixes the width, in digits, for the first layout.
    void set_chars(int chars);

    QPointer<QWidget> widget;
    /// Made when the control is placed, unless it shows its caption itself.
    QPointer<QLabel> label;
    Panel* panel = nullptr;
    QString caption;
    Binding binding;
    Kind kind = Kind::control;
    int max_length = 0;
    bool has_label = true;
    bool is_wide = false;
    bool is_tall = false;
    bool is_read_only = false;
    bool is_live = false;
    bool is_quiet = false;
    Handler on_change, on_enter, on_leave, on_double_click;

protected:
    virtual void entered() { fire(on_enter); }
    virtual void left() { fire(on_leave); }
    /// Refuses to be left, which also cancels the click that took the focus away.
    void take_focus_back();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// A handle on a control; copies are the same control. Declare it in a page's arrangement, or as a member
/// of the page when the code needs it again.
class Control {
public:
    explicit Control(std::shared_ptr<ControlState> state) : state_(std::move(state)) {}

    Value value() const { return state_->value(); }
    void set_value(const Value& value) { state_->set_value(value); }
    /// From and to its binding. A read-only control stores nothing.
    void load();
    void store();

    /// These two report the control's own setting, whether or not its page is shown or enabled.
    bool is_enabled() const;
    bool is_visible() const;
    void set_enabled(bool enabled);
    void set_visible(bool visible);
    void set_read_only(bool read_only);
    QString caption() const { return state_->caption; }
    void set_caption(const QString& caption);
    /// With a text colour that reads on it. An invalid colour gives the theme's back.
    void set_background(const QColor& colour);
    void focus();

    QWidget& widget() const { return *state_->widget; }
    ControlState& state() const { return *state_; }

private:
    std::shared_ptr<ControlState> state_;
};

/// The words that any declaration may carry: `text_box("Fax", setting("fax_x01")).chars(16).read_only()`.
template <typename Self>
class Declared : public Control {
public:
    using Control::Control;

    /// Runs after each change by the user, and after the page's `edited`.
    Self on_change(Handler handler) { return with(state().on_change, std::move(handler)); }
    Self on_enter(Handler handler) { return with(state().on_enter, std::move(handler)); }
    /// Runs before the click of the button that takes the focus away.
    Self on_leave(Handler handler) { return with(state().on_leave, std::move(handler)); }
    Self on_double_click(Handler handler) { return with(state().on_double_click, std::move(handler)); }

    /// Stores every change at once.
    Self live() { return with(state().is_live, true); }
    /// Its changes are no edits of the page.
    Self quiet() { return with(state().is_quiet, true); }
    /// The caption names it for assistive tools and tests, but is not shown.
    Self unlabelled() { return with(state().has_label, false); }
    /// Takes the spare width.
    Self wide() { return with(state().is_wide, true); }

    /// As wide as that many digits.
    Self chars(int count)
    {
        state().set_chars(count);
        return self();
    }
    Self read_only()
    {
        set_read_only(true);
        return self();
    }
    Self disabled()
    {
        set_enabled(false);
        return self();
    }
    Self hidden()
    {
        set_visible(false);
        return self();
    }
    /// The name for assistive tools and tests, where the caption alone would be ambiguous.
    Self known_as(const QString& name)
    {
        name_control(widget(), name);
        return self();
    }

protected:
    Self self() { return static_cast<Self&>(*this); }

    template <typename T>
    Self with(T& setting, std::type_identity_t<T> value)
    {
        setting = std::move(value);
        return self();
    }
};

/// A caption as a button, a check box or a tab must be given it, for "&" to show.
QString literal_caption(QString caption);

} // namespace tw::ui
