#pragma once

#include "platform/ui/control.h"

namespace tw::ui {

class CheckBox : public Declared<CheckBox> {
public:
    using Declared::Declared;

    bool is_checked() const { return value().flag(); }
    void set_checked(bool checked) { set_value(checked); }
};

/// Option buttons, one below the other, numbered from 1; 0 is none. The first is chosen to begin with.
class Options : public Declared<Options> {
public:
    using Declared::Declared;

    /// Side by side.
    Options across();
    Options starting_on(int number);

    int chosen() const { return value().integer(); }
    void choose(int number) { set_value(number); }
    /// One of its buttons, to enable, hide or caption it.
    Control option(int number) const;
};

/// A drop-down list. Its value is the code of the chosen entry, which is its text unless one was given.
/// A value that no entry has is shown and kept, with no entry chosen, until the user picks another.
class Combo : public Declared<Combo> {
public:
    using Declared::Declared;

    Combo choices(const QStringList& texts);
    /// The user may also type a text of his own.
    Combo typable();
    Combo max_length(int length) { return with(state().max_length, length); }

    void add(const QString& text, const Value& code = {});
    /// Removes the entries and the choice.
    void clear();
    QStringList texts() const;

    /// What the box shows.
    QString text() const;
    /// Chooses the entry with that text.
    void set_text(const QString& text);
    /// From 0; -1 for no choice.
    int index() const;
    void set_index(int index);
};

CheckBox check_box(const QString& caption, Binding binding = {});
Options options(const QString& caption, const QStringList& texts, Binding binding = {});
Combo combo(const QString& caption, Binding binding = {});

} // namespace tw::ui
