/*
 * Makes the entry boxes for text, numbers, dates and several lines, each a state object around a
 * Qt widget. A line box keeps the loaded value apart from the typed text: set_value fills both,
 * and value reads the text only once the user has edited it. The states derived from it decide
 * what may be typed, how text becomes a value and how a value is shown. The box of several lines
 * has no validator, so it checks a change afterwards and puts the old text back if it is refused.
 * In both, is_loading_ marks text set by the code, so that it does not count as typing.
 */
#include "platform/ui/boxes.h"

#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/base/waiting.h"
#include "platform/ui/entry.h"
#include "platform/ui/screen.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace tw::ui {
namespace {

/// A box that only shows takes the colour of the page.
void shade_if_read_only(QWidget& box, bool read_only)
{
    // Starts from a new palette, so that ending read-only also removes the colour.
    QPalette palette;
    if (read_only)
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box.setPalette(palette);
}

class LineState : public ControlState {
public:
    LineState(const QString& caption, Binding binding)
        : ControlState(new QLineEdit, caption, std::move(binding))
    {
        edit().setTextMargins(2, 0, 2, 0);
        edit().setValidator(
            make_validator([this](QString& typed) { return is_loading_ || admits(typed); }, this));
        // Qt sends textEdited for the user's edits but not for setText, so loading does not mark
        // the box as touched.
        connect(&edit(), &QLineEdit::textEdited, this, [this] {
            is_touched_ = true;
            changed_by_user();
        });
        // The keys are dropped during a wait, but a screen reader enters text without them; what it enters
        // then is undone, as its tick of a check box is.
        connect(&edit(), &QLineEdit::textChanged, this, [this](const QString& text) {
            if (is_loading_ || !Waiting::is_active())
                return void(before_wait_ = text);
            // setText sends textChanged again; with the flag set, that inner call just records the
            // text and ends.
            const QScopedValueRollback loading(is_loading_, true);
            edit().setText(before_wait_);
        });
    }

    QLineEdit& edit() const { return static_cast<QLineEdit&>(*widget); }

    // An untouched box gives back the loaded value itself, so whatever its displayed text leaves
    // out is not lost.
    Value value() const override { return is_touched_ ? read(edit().text()) : held_; }

    void set_value(const Value& value) override
    {
        const QScopedValueRollback loading(is_loading_, true);
        const QString text = show(value);
        // A null becomes what this box reads from an empty text, so value has the box's own kind.
        held_ = value.is_null() ? read({}) : value;
        is_touched_ = false;
        // Leaves the cursor alone when the text stays the same. The held value has been replaced
        // by then, as two values may look alike.
        if (text == edit().text())
            return;
        edit().setText(text);
        // A left-aligned text that is too long for the box shows its start, a right-aligned one
        // its end.
        edit().setCursorPosition(edit().alignment() & Qt::AlignRight ? text.size() : 0);
    }

    void apply_read_only() override
    {
        edit().setReadOnly(is_read_only);
        // Tab passes over a read-only box, but a click still reaches it, so its text can be
        // selected and copied.
        edit().setFocusPolicy(is_read_only ? Qt::ClickFocus : Qt::StrongFocus);
        shade_if_read_only(edit(), is_read_only);
    }

protected:
    virtual bool admits(QString& typed) const = 0;
    virtual Value read(const QString& typed) const = 0;
    virtual QString show(const Value& value) const { return display_text(value); }

    void entered() override
    {
        if (!is_read_only)
            edit().selectAll();
        ControlState::entered();
    }

    Value held_;
    QString before_wait_;
    bool is_touched_ = false;
    bool is_loading_ = false;
};

struct TextState final : LineState {
    using LineState::LineState;

    bool is_upper_case = false;

    bool admits(QString& typed) const override
    {
        // Changes the typed text in place, before it is checked.
        if (is_upper_case)
            typed = upper(typed);
        // A loaded text that is over the limit can still be shortened.
        const int longest = limit() > 0 ? std::max<int>(limit(), display_text(held_).size()) : 0;
        return admits_text(typed, longest);
    }

    Value read(const QString& typed) const override { return typed; }
};

struct NumberState final : LineState {
    using LineState::LineState;

    Mask mask;
    bool is_blank_when_zero = false;

    bool admits(QString& typed) const override { return mask.admits(typed); }
    Value read(const QString& typed) const override { return Mask::read(typed); }

    QString show(const Value& value) const override
    {
        return value.is_null() || (is_blank_when_zero && value.is_empty()) ? QString()
                                                                           : mask.show(value.number());
    }

    void left() override
    {
        // Shows the typed number in the mask's form; it becomes the held value and the box counts
        // as untouched again.
        if (is_touched_)
            set_value(value());
        LineState::left();
    }
};

struct DateState final : LineState {
    using LineState::LineState;

    bool admits(QString& typed) const override { return admits_date(typed); }
    Value read(const QString& typed) const override { return parse_short_date(typed); }
    QString show(const Value& value) const override { return short_date(value.date()); }

    // Puts the held value back and returns true when the user has typed something that is no date.
    // An empty box and an untouched one pass.
    bool refuse_if_no_date()
    {
        if (!is_touched_ || is_blank(edit().text()) || value().date().isValid())
            return false;
        // This also clears is_touched_, so a second call for the same text, from leaving the box
        // after Enter, does not refuse again.
        set_value(held_);
        fire([this] { panel->show_status(1, "Invalid date."); });
        return true;
    }

    void left() override
    {
        if (refuse_if_no_date())
            return take_focus_back();
        // Returning above skips the base class's handling, so a refused date does not count as
        // leaving the box.
        if (is_touched_)
            set_value(value());
        LineState::left();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        const bool is_enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // A refused Enter is consumed here and goes no further; other events take the usual way.
        return (is_enter && refuse_if_no_date()) || LineState::eventFilter(watched, event);
    }
};

class EditState final : public ControlState {
public:
    EditState(const QString& caption, Binding binding)
        : ControlState(new QPlainTextEdit, caption, std::move(binding))
    {
        is_wide = is_tall = true;
        edit().setTabChangesFocus(true);
        // The size hint is ignored, so the layout and the minimum below decide the size.
        edit().setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        edit().setMinimumSize(120, 44);
        // In a Qt scroll area, mouse events go to the viewport and not to the box itself.
        edit().viewport()->installEventFilter(this);
        connect(&edit(), &QPlainTextEdit::textChanged, this, [this] { take_typed_text(); });
    }

    QPlainTextEdit& edit() const { return static_cast<QPlainTextEdit&>(*widget); }

    Value value() const override { return text_; }

    void set_value(const Value& value) override
    {
        const QScopedValueRollback loading(is_loading_, true);
        text_ = display_text(value);
        edit().setPlainText(text_);
        // Read back from the box, because Qt turns line ends into "\n" there. text_ keeps the
        // loaded form until the user changes something.
        shown_ = edit().toPlainText();
    }

    void apply_read_only() override
    {
        edit().setReadOnly(is_read_only);
        shade_if_read_only(edit(), is_read_only);
    }

private:
    void take_typed_text()
    {
        // textChanged can also come without a new text, for instance when only formatting changes.
        if (is_loading_ || edit().toPlainText() == shown_)
            return;
        // Only a screen reader enters text during a wait, and that is undone, as for a line box.
        if (Waiting::is_active())
            return set_value(text_);
        const QString typed = edit().toPlainText().replace('\n', "\r\n");
        // Each line end counts as two characters towards the limit. A text that got shorter is not
        // held to it, so one loaded over the limit can be cut down step by step.
        if (admits_text(typed, typed.size() < text_.size() ? 0 : limit())) {
            text_ = typed;
            shown_ = edit().toPlainText();
            changed_by_user();
            return;
        }
        // The cursor is kept by its distance from the end, which an insertion does not alter.
        // Pasting 3 characters at 5 into 20 gives position 8 of 23, so 15 from the end, and 5
        // again in the restored text.
        const qsizetype from_end = edit().toPlainText().size() - edit().textCursor().position();
        set_value(text_);
        QTextCursor cursor = edit().textCursor();
        cursor.setPosition(std::max<int>(shown_.size() - from_end, 0));
        edit().setTextCursor(cursor);
    }

    QString text_;
    QString shown_;
    bool is_loading_ = false;
};

template <typename State>
std::shared_ptr<State> blank_line(const QString& caption, Binding binding)
{
    auto state = std::make_shared<State>(caption, std::move(binding));
    // Done after construction, because show and read belong to the derived class and cannot be
    // reached from the base constructor.
    state->set_value({});
    return state;
}

QLineEdit& line_of(const Control& box)
{
    return static_cast<QLineEdit&>(box.widget());
}

} // namespace

TextBox TextBox::upper_case()
{
    // The cast relies on text_box, which builds the control on a TextState.
    return with(static_cast<TextState&>(state()).is_upper_case, true);
}

TextBox TextBox::password()
{
    line_of(*this).setEchoMode(QLineEdit::Password);
    return self();
}

TextBox TextBox::right_aligned()
{
    line_of(*this).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return self();
}

QString TextBox::text() const
{
    return display_text(value());
}

void TextBox::select_all()
{
    line_of(*this).selectAll();
}

EditBox EditBox::lines(int count)
{
    // Measured with the present font, so fixed_font has to be called before this.
    widget().setFixedHeight(widget().fontMetrics().lineSpacing() * count + 14);
    // No longer tall, so an arrangement puts the label beside the box and gives it no spare
    // height. That is read when the page is laid out, so it must be set earlier.
    return with(state().is_tall, false);
}

EditBox EditBox::fixed_font()
{
    QFont font = widget().font();
    font.setFamily("Liberation Mono");
    // Lets Qt choose another font of fixed width where this family is not installed.
    font.setStyleHint(QFont::Monospace);
    widget().setFont(font);
    return self();
}

NumberBox NumberBox::blank_when_zero()
{
    return with(static_cast<NumberState&>(state()).is_blank_when_zero, true);
}

TextBox text_box(const QString& caption, Binding binding)
{
    return TextBox(blank_line<TextState>(caption, std::move(binding))).wide();
}

EditBox edit_box(const QString& caption, Binding binding)
{
    return EditBox(std::make_shared<EditState>(caption, std::move(binding)));
}

NumberBox number_box(const QString& caption, const QString& mask, Binding binding)
{
    const auto state = blank_line<NumberState>(caption, std::move(binding));
    // Set after the box has been blanked, which works because a null is shown as an empty text
    // without the mask.
    state->mask = Mask::parse(mask);
    state->edit().setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A mask of 2 characters still gets room for 4; one of 10 gets 10.
    return NumberBox(state).chars(std::max<int>(mask.size(), 4));
}

DateBox date_box(const QString& caption, Binding binding)
{
    return DateBox(blank_line<DateState>(caption, std::move(binding))).chars(11);
}

} // namespace tw::ui
