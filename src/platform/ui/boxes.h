#pragma once

#include "platform/ui/control.h"

// The boxes that the user types into. Each refuses, as it is typed, what the tables could not hold, and
// keeps a loaded value exactly as it was until the user changes it.
namespace tw::ui {

/// One line of text. Read-only, it shows a value of any kind.
class TextBox : public Declared<TextBox> {
public:
    using Declared::Declared;

    /// Where the binding gives no limit of its own.
    TextBox max_length(int length) { return with(state().max_length, length); }
    TextBox upper_case();
    /// Shows "*" for every character, and cannot be copied from.
    TextBox password();
    TextBox right_aligned();

    QString text() const;
    void set_text(const QString& text) { set_value(text); }
    void select_all();
};

/// Several lines of text, parted by CR LF. It takes the spare height unless it is given `lines`.
class EditBox : public Declared<EditBox> {
public:
    using Declared::Declared;

    EditBox max_length(int length) { return with(state().max_length, length); }
    EditBox lines(int count);
    /// For text laid out in columns.
    EditBox fixed_font();

    QString text() const { return value().text(); }
    void set_text(const QString& text) { set_value(text); }
};

class NumberBox : public Declared<NumberBox> {
public:
    using Declared::Declared;

    NumberBox blank_when_zero();

    Decimal number() const { return value().number(); }
    void set_number(const Decimal& number) { set_value(number); }
};

/// It cannot be left with a text that is no date: the earlier date comes back, and the status line says so.
class DateBox : public Declared<DateBox> {
public:
    using Declared::Declared;

    QDate date() const { return value().date(); }
};

TextBox text_box(const QString& caption, Binding binding = {});
EditBox edit_box(const QString& caption, Binding binding = {});
/// The mask is a picture such as "###,###.##".
NumberBox number_box(const QString& caption, const QString& mask, Binding binding = {});
DateBox date_box(const QString& caption, Binding binding = {});

} // namespace tw::ui
