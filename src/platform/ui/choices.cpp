/*
 * Builds check boxes, option groups and drop-down lists over Qt widgets, and keeps the user's
 * changes apart from those made by code. Signals that Qt sends for the user's actions lead to
 * changed_by_user(), whereas set_value() alters the widget without it. An option group and a list
 * keep their own record of the choice, because it may be one that no button or entry stands for. A
 * list also keeps its codes in step with Qt's entries, so the two must be filled and emptied
 * together.
 */
#include "platform/ui/choices.h"

#include "platform/base/text.h"
#include "platform/base/waiting.h"
#include "platform/ui/entry.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace tw::ui {
namespace {

/// Qt has no read-only buttons or lists: they are made deaf instead, and keep their looks.
void set_deaf(QWidget& widget, bool deaf)
{
    widget.setAttribute(Qt::WA_TransparentForMouseEvents, deaf);
    widget.setFocusPolicy(deaf ? Qt::NoFocus : Qt::StrongFocus);
}

struct CheckState final : ControlState {
    CheckState(const QString& caption, Binding binding)
        : ControlState(new QCheckBox, caption, std::move(binding))
    {
        has_label = false;
        apply_caption();
        // Unlike toggled, clicked is not sent by setChecked(), so neither set_value() nor the
        // undoing below counts as a change.
        connect(&box(), &QCheckBox::clicked, this, [this](bool checked) {
            // Only a screen reader reaches the box during a wait, and what it ticks must not act inside it.
            if (Waiting::is_active())
                return box().setChecked(!checked);
            changed_by_user();
        });
    }

    QCheckBox& box() const { return static_cast<QCheckBox&>(*widget); }
    Value value() const override { return box().isChecked(); }
    void set_value(const Value& value) override { box().setChecked(value.flag()); }
    void apply_read_only() override { set_deaf(box(), is_read_only); }
};

struct OptionsState final : ControlState {
    OptionsState(const QString& caption, const QStringList& texts, Binding binding)
        : ControlState(new QWidget, caption, std::move(binding)),
          layout(new QBoxLayout(QBoxLayout::TopToBottom, widget))
    {
        kind = Kind::container;
        layout->setContentsMargins(0, 2, 0, 2);
        layout->setSpacing(4);
        for (const QString& text : texts) {
            auto* button = new QRadioButton(literal_caption(text), widget);
            set_kind(*button, Kind::control);
            layout->addWidget(button);
            buttons.emplace_back(std::make_shared<ControlState>(button, text, Binding()));
            // The count after the insertion is the number: the third text gets id 3 and sits at
            // buttons[2].
            group.addButton(button, static_cast<int>(buttons.size()));
        }
        set_value(1);
        connect(&group, &QButtonGroup::idClicked, this, [this](int number) {
            if (number == chosen)
                return;
            // As for a check box: a screen reader's choice during a wait is undone.
            if (Waiting::is_active())
                return set_value(chosen);
            // The record moves before anyone is told, since a live binding stores what value()
            // returns.
            set_value(number);
            changed_by_user();
        });
    }

    Value value() const override { return chosen; }

    void set_value(const Value& value) override
    {
        chosen = value.integer();
        // An exclusive group does not let its checked button be unchecked, so it is opened while
        // the checks are set. With 0, or a number that no button has, none is checked, yet value()
        // returns that number.
        group.setExclusive(false);
        for (QAbstractButton* button : group.buttons())
            button->setChecked(group.id(button) == chosen);
        group.setExclusive(true);
        apply_read_only();
    }

    /// Tab stops once in the group, at the chosen button; the arrow keys move within it.
    void apply_read_only() override
    {
        QAbstractButton* stop = group.checkedButton() ? group.checkedButton() : group.button(1);
        for (QAbstractButton* button : group.buttons())
            set_deaf(*button, is_read_only);
        widget->setFocusProxy(is_read_only ? nullptr : stop);
    }

    QBoxLayout* layout;
    QButtonGroup group;
    std::vector<Control> buttons;
    int chosen = 0;
};

struct ComboState final : ControlState {
    ComboState(const QString& caption, Binding binding)
        : ControlState(new QComboBox, caption, std::move(binding))
    {
        is_wide = true;
        box().setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box().setMinimumContentsLength(8);
        box().setMaxVisibleItems(16);
        connect(&box(), &QComboBox::activated, this, [this](int index) {
            // Qt also sends this signal when the user picks the same entry again, which is no
            // change.
            if (index < 0 || (index == chosen && held == codes[index]))
                return;
            choose(index, codes[index]);
            changed_by_user();
        });
    }

    QComboBox& box() const { return static_cast<QComboBox&>(*widget); }
    Value value() const override { return held; }
    void apply_read_only() override { set_deaf(box(), is_read_only); }

    void set_value(const Value& value) override
    {
        // The first entry with an equal code wins. With codes "A" and "B", a "C" gives index -1
        // but is held, so store() writes "C" back.
        const auto found = std::find(codes.begin(), codes.end(), value);
        choose(found == codes.end() ? -1 : static_cast<int>(found - codes.begin()), value);
    }

    // Brings the record and the box into line. Index and value come separately so that a value
    // without an entry survives; a null one is held as empty text.
    void choose(int index, const Value& value)
    {
        chosen = index;
        held = value.is_null() ? Value("") : value;
        const QString text = index >= 0 ? box().itemText(index)
            : held.is_empty()           ? QString()
                                        : display_text(held);
        // First, because Qt chooses the first entry when the placeholder is taken away.
        if (!box().isEditable())
            box().setPlaceholderText(index < 0 ? text : QString());
        box().setCurrentIndex(index);
        // Last, because setCurrentIndex() replaces what the line edit shows.
        if (box().isEditable())
            box().setEditText(text);
    }

    /// Ctrl+PageUp and Ctrl+PageDown turn the page; Qt would choose another entry instead.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* press = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (!press || !(press->modifiers() & Qt::ControlModifier)
            || (press->key() != Qt::Key_PageUp && press->key() != Qt::Key_PageDown))
            return ControlState::eventFilter(watched, event);
        // Returning true keeps the key from the list; leaving it ignored makes Qt offer it to the
        // parent widgets.
        event->ignore();
        return true;
    }

    std::vector<Value> codes;
    Value held = "";
    int chosen = -1;
};

ComboState& combo_state(const Combo& combo)
{
    return static_cast<ComboState&>(combo.state());
}

} // namespace

Options Options::across()
{
    QBoxLayout* layout = static_cast<OptionsState&>(state()).layout;
    layout->setDirection(QBoxLayout::LeftToRight);
    layout->setSpacing(14);
    return self();
}

Options Options::starting_on(int number)
{
    choose(number);
    return self();
}

Control Options::option(int number) const
{
    return static_cast<OptionsState&>(state()).buttons.at(number - 1);
}

Combo Combo::choices(const QStringList& texts)
{
    // This also drops the held value, so a value has to be set or loaded after the choices are
    // given.
    clear();
    for (const QString& text : texts)
        add(text);
    return self();
}

Combo Combo::typable()
{
    ComboState* state = &combo_state(*this);
    QComboBox& box = state->box();
    // The line edit exists only from here on, so it is named and connected to after this.
    box.setEditable(true);
    name_control(box, box.accessibleName());
    // A typed text that Qt added as an entry would have no counterpart in `codes`.
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setCompleter(nullptr);
    box.setValidator(
        make_validator([state](QString& typed) { return admits_text(typed, state->limit()); }, state));
    // Qt sends textEdited for typing and not for setEditText(). With an entry "Paris" of code "P",
    // typing "Paris" holds "P", while "Pari" is held as typed, with index -1.
    QObject::connect(box.lineEdit(), &QLineEdit::textEdited, state, [state](const QString& typed) {
        state->chosen = state->box().findText(typed);
        state->held = state->chosen >= 0 ? state->codes[state->chosen] : Value(typed);
        state->changed_by_user();
    });
    return self();
}

// Adding an entry does not choose it, even if its code equals the held value; a later set_value()
// finds it.
void Combo::add(const QString& text, const Value& code)
{
    ComboState& state = combo_state(*this);
    state.codes.push_back(code.is_null() ? Value(text) : code);
    state.box().addItem(text);
    // Qt chooses the first entry by itself.
    if (state.chosen < 0)
        state.choose(-1, state.held);
}

void Combo::clear()
{
    ComboState& state = combo_state(*this);
    state.codes.clear();
    state.box().clear();
    state.choose(-1, {});
}

QStringList Combo::texts() const
{
    const QComboBox& box = combo_state(*this).box();
    QStringList all;
    for (int index = 0; index < box.count(); ++index)
        all << box.itemText(index);
    return all;
}

QString Combo::text() const
{
    const QComboBox& box = combo_state(*this).box();
    // Without a choice, a box that cannot be typed into shows its value as the placeholder, where
    // choose() put it.
    return box.isEditable() || index() >= 0 ? box.currentText() : box.placeholderText();
}

// Looks among the texts, where set_value() looks among the codes: an entry "Germany" with code
// "DE" is found here by "Germany", and "DE" is then held.
void Combo::set_text(const QString& text)
{
    const int found = combo_state(*this).box().findText(text);
    found >= 0 ? set_index(found) : combo_state(*this).choose(-1, text);
}

int Combo::index() const
{
    return combo_state(*this).chosen;
}

void Combo::set_index(int index)
{
    ComboState& state = combo_state(*this);
    // With 3 entries, an index of 3 or -1 clears the choice and holds empty text.
    const bool exists = index >= 0 && index < std::ssize(state.codes);
    state.choose(exists ? index : -1, exists ? state.codes[index] : Value());
}

CheckBox check_box(const QString& caption, Binding binding)
{
    return CheckBox(std::make_shared<CheckState>(caption, std::move(binding)));
}

Options options(const QString& caption, const QStringList& texts, Binding binding)
{
    return Options(std::make_shared<OptionsState>(caption, texts, std::move(binding)));
}

Combo combo(const QString& caption, Binding binding)
{
    return Combo(std::make_shared<ComboState>(caption, std::move(binding)));
}

} // namespace tw::ui
