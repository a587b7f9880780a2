/*
 * Joins a Qt widget to its caption, label, binding and handlers. The state watches the widget's
 * focus and double clicks through an event filter, and the handles change widget and state
 * together. Handlers and live storing run through fire(), which drops them unless the control's
 * panel is open. A box may refuse to be left: it records itself in refusing_box, and a button's
 * click, which moves the focus first, then does nothing.
 */
#include "platform/ui/control.h"

#include "platform/base/waiting.h"
#include "platform/ui/look.h"
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tw::ui {
namespace {

// Set from a refusal until the event loop next comes round. It empties itself if the box is
// destroyed, so clicks do not stay blocked.
QPointer<QWidget> refusing_box;

} // namespace

ControlState::ControlState(QWidget* widget, const QString& caption, Binding binding)
    : widget(widget), caption(caption), binding(std::move(binding))
{
    name_control(*widget, caption);
    widget->installEventFilter(this);
}

ControlState::~ControlState()
{
    // Once placed, the widget belongs to its Qt parent, which deletes it.
    if (widget && !widget->parent())
        delete widget;
}

void ControlState::apply_caption()
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(literal_caption(caption));
    // QLabel treats "&" as a marker only when it has a buddy; without one, a doubled "&" would
    // show twice.
    if (label)
        label->setText(label->buddy() ? literal_caption(caption) : caption);
}

void ControlState::changed_by_user()
{
    fire([this] {
        // Stored first, so that the handlers find the new value behind the binding.
        if (is_live && binding.set)
            binding.set(value());
        if (!is_quiet)
            panel->edited();
        if (on_change)
            on_change();
    });
}

void ControlState::fire(const Handler& handler)
{
    if (handler && panel && panel->is_open())
        guard(handler);
}

void ControlState::click(const Handler& handler)
{
    // The screens drop the mouse and the keys during a wait, but a screen reader presses a button without
    // either.
    if (Waiting::is_active())
        return;
    // Enter can click the default button while a box still has the focus. Moving it runs that
    // box's left() before refusing_box is read.
    widget->setFocus();
    if (!refusing_box)
        fire(handler);
}

void ControlState::take_focus_back()
{
    refusing_box = widget;
    // Deferred, because Qt is still moving the focus when a box learns that it is left.
    QTimer::singleShot(0, widget, [box = widget] {
        refusing_box.clear();
        box->setFocus(Qt::TabFocusReason);
    });
}

int ControlState::limit() const
{
    // A max_length of 10 beats a binding's width of 30; with neither, the result is 0.
    return max_length > 0 || !binding.width ? max_length : binding.width();
}

void ControlState::set_chars(int chars)
{
    const int frame = widget->inherits("QComboBox") ? 34 : 14;
    // With digits 7.25 pixels wide, 10 chars give 73 + 14 = 87, or 107 for a combo box.
    widget->setFixedWidth(qRound(QFontMetricsF(widget->font()).horizontalAdvance('0') * chars) + frame);
    is_wide = false;
}

bool ControlState::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The user has not left a box by opening a menu or turning to another program.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && reason != Qt::MenuBarFocusReason)
            event->type() == QEvent::FocusIn ? entered() : left();
    } else if (event->type() == QEvent::MouseButtonDblClick && on_double_click && widget->isEnabled()) {
        fire(on_double_click);
        return true;
    }
    return false;
}

void Control::load()
{
    if (state_->binding.get)
        set_value(state_->binding.get());
}

void Control::store()
{
    if (state_->binding.set && !state_->is_read_only)
        state_->binding.set(value());
}

bool Control::is_enabled() const
{
    // Qt sets this attribute for setEnabled(false) on the widget itself, not for a disabled
    // parent.
    return !widget().testAttribute(Qt::WA_ForceDisabled);
}

bool Control::is_visible() const
{
    // Qt also calls a widget hidden that was never shown, so only an explicit hiding counts.
    return !widget().isHidden() || !widget().testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void Control::set_enabled(bool enabled)
{
    widget().setEnabled(enabled);
    if (state_->label)
        state_->label->setEnabled(enabled);
}

void Control::set_visible(bool visible)
{
    // Shown before it is placed, it would become a window of its own.
    if (visible && !widget().parent())
        widget().setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    else
        widget().setVisible(visible);
    if (state_->label)
        state_->label->setVisible(visible);
}

void Control::set_read_only(bool read_only)
{
    state_->is_read_only = read_only;
    state_->apply_read_only();
}

void Control::set_caption(const QString& caption)
{
    // Compared before the caption changes: a name given by known_as() differs from it and is kept.
    if (widget().accessibleName() == state_->caption)
        name_control(widget(), caption);
    state_->caption = caption;
    state_->apply_caption();
}

void Control::set_background(const QColor& colour)
{
    QPalette palette;
    if (colour.isValid()) {
        // The disabled group is left out, so a disabled control keeps the theme's colours.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
                palette.setColor(group, role, colour);
            for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                palette.setColor(group, role, text_colour_on(colour));
        }
    }
    widget().setPalette(palette);
    widget().setAutoFillBackground(colour.isValid() && widget().inherits("QLabel"));
}

void Control::focus()
{
    if (widget().parent())
        widget().setFocus(Qt::TabFocusReason);
}

void name_control(QWidget& widget, const QString& name)
{
    widget.setAccessibleName(name);
    // The box in which a text is typed is told apart from its list only by its role.
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
    // A box of several lines is read as focused where its text is shown, which is a widget of its own.
    if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget))
        lines->viewport()->setAccessibleName(name);
}

QString literal_caption(QString caption)
{
    // "R&D" becomes "R&&D"; doubling it a second time would show two.
    return caption.replace('&', "&&");
}

} // namespace tw::ui
