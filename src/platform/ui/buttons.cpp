/*
 * Builds the controls that take no input from the user. Each factory wraps a Qt widget in a shared
 * state and returns a handle, whose chained words adjust that widget in place. A click goes from
 * Qt to the state, which decides whether the handler may run. A label's text is both its value and
 * its caption.
 */
#include "platform/ui/buttons.h"

#include "platform/ui/entry.h"

#include <QPushButton>

namespace tw::ui {
namespace {

struct LabelState final : ControlState {
    LabelState(const QString& text, Binding binding) : ControlState(new QLabel, {}, std::move(binding))
    {
        has_label = false;
        // Plain text, so that a value such as "<b>" is shown as it stands.
        shown().setTextFormat(Qt::PlainText);
        set_value(text);
    }

    QLabel& shown() const { return static_cast<QLabel&>(*widget); }
    Value value() const override { return shown().text(); }
    void set_value(const Value& value) override { shown().setText(display_text(value)); }
    void apply_caption() override { set_value(caption); }
};

QLabel& label_of(const Label& label)
{
    return static_cast<QLabel&>(label.widget());
}

} // namespace

Button Button::as_default()
{
    set_default(true);
    return self();
}

void Button::set_default(bool is_default)
{
    static_cast<QPushButton&>(widget()).setDefault(is_default);
}

Label Label::bold()
{
    QFont font = widget().font();
    font.setBold(true);
    widget().setFont(font);
    return self();
}

Label Label::right_aligned()
{
    label_of(*this).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return wide();
}

Button button(const QString& caption, Handler click)
{
    auto* widget = new QPushButton;
    const auto state = std::make_shared<ControlState>(widget, caption, Binding());
    state->apply_caption();
    // The lambda holds a bare pointer, since a shared one would keep the state alive as long as
    // the widget. With the state as context, the connection ends with it.
    QObject::connect(
        widget, &QPushButton::clicked, state.get(), [state = state.get(), click] { state->click(click); });
    return Button(state).unlabelled();
}

Label label(const QString& text, Binding binding)
{
    // Without a setter, neither store() nor live() writes anything back.
    binding.set = {};
    return Label(std::make_shared<LabelState>(text, std::move(binding)));
}

Label heading(const QString& text)
{
    Label title = label(text).bold().wide();
    // Read after bold(), so the larger font stays bold: 9 points become 12.
    QFont font = title.widget().font();
    font.setPointSize(font.pointSize() + 3);
    title.widget().setFont(font);
    return title;
}

Label note(const QString& text)
{
    Label sentences = label(text).wide();
    label_of(sentences).setWordWrap(true);
    return sentences;
}

Embedded embedded(const QString& name, QWidget* widget)
{
    const auto state = std::make_shared<ControlState>(widget, name, Binding());
    state->is_tall = true;
    widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return Embedded(state).unlabelled().wide();
}

} // namespace tw::ui
