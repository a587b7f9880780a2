#pragma once

#include "platform/ui/control.h"

// The controls that hold no value of the user's: buttons, labels and other people's widgets.
namespace tw::ui {

class Button : public Declared<Button> {
public:
    using Declared::Declared;

    /// Enter clicks the default button of the page that is shown. Without one, Enter moves on like Tab.
    Button as_default();
    void set_default(bool is_default);
};

/// A text that the user only reads. One that changes later needs `wide` or `chars` to keep room for it.
class Label : public Declared<Label> {
public:
    using Declared::Declared;

    Label bold();
    Label right_aligned();

    void set_text(const QString& text) { set_value(text); }
};

class Embedded : public Declared<Embedded> {
public:
    using Declared::Declared;
};

Button button(const QString& caption, Handler click);
Label label(const QString& text, Binding binding = {});
/// The title of a page that has no tab.
Label heading(const QString& text);
/// A sentence or two, wrapped to the width that there is.
Label note(const QString& text);
/// Takes over a widget, such as a browser, and gives it the spare room.
Embedded embedded(const QString& name, QWidget* widget);

} // namespace tw::ui
