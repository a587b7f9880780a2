/*
 * Turns a keystroke text into key events and posts them to one widget. The text is parsed in full
 * before the control is touched, so a malformed one presses nothing. `literal_keystrokes` prepares
 * outside text for this: `parse` reads its result back as the same characters, without the control
 * characters below the blank.
 */
#include "forms/keystrokes.h"

#include "platform/base/dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace tw {
namespace {

struct Keystroke {
    int key;
    QString text;
};

const std::map<QString, Keystroke> named_keys{
    {"TAB", {Qt::Key_Tab, "\t"}}, {"ENTER", {Qt::Key_Return, "\r"}}};

Keystroke typed(QChar character)
{
    // Qt numbers letter keys by their capitals, so "a" gives the key of "A" but keeps the text
    // "a".
    return {character.toUpper().unicode(), character};
}

/// Nothing when a name is unknown or its brace is never closed.
std::optional<std::vector<Keystroke>> parse(const QString& keystrokes)
{
    std::vector<Keystroke> keys;
    for (qsizetype at = 0; at < keystrokes.size(); ++at) {
        if (keystrokes[at] != '{') {
            keys.push_back(typed(keystrokes[at]));
            continue;
        }
        // Starting two further on lets a closing brace be the name: in "{}}" the first one is the
        // name and the second ends it.
        const qsizetype end = keystrokes.indexOf('}', at + 2);
        const QString name = end < 0 ? QString() : keystrokes.mid(at + 1, end - at - 1);
        if (name.size() != 1 && !named_keys.contains(upper(name)))
            return std::nullopt;
        keys.push_back(name.size() == 1 ? typed(name[0]) : named_keys.at(upper(name)));
        at = end;
    }
    return keys;
}

} // namespace

Completion sendkeys_to_object(const QString& keystrokes, QWidget* control, bool activate)
{
    const auto keys = parse(keystrokes);
    if (!keys || !control || !control->isEnabled())
        return fail("Unable to send keystrokes to Browser object.");
    if (activate)
        control->activateWindow();
    control->setFocus();

    for (const auto& [key, text] : *keys) {
        // A control may hand its focus to another widget, which is then the one that handles keys.
        QWidget* receiver = control->focusProxy() ? control->focusProxy() : control;
        // The queue owns the events and delivers them later, so success means posted, not handled.
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
            QApplication::postEvent(receiver, new QKeyEvent(type, key, Qt::NoModifier, text));
    }
    return started("sendkeys_to_object");
}

Completion sendkeys_to_object_new(const QString& keystrokes, QWidget* control, bool activate)
{
    // With `activate`, a visible picker takes the control's place; when no widget in it has the
    // focus, the sending fails.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (activate && window->isVisible() && window->windowTitle() == "Choose File to Upload")
            control = window->focusWidget();
    }
    const Completion sent = sendkeys_to_object(keystrokes, control, activate);
    if (!sent)
        tell("sendkeys_to_object", sent.text());
    return sent;
}

QString literal_keystrokes(const QString& text)
{
    QString keystrokes;
    for (const QChar character : text) {
        if (character >= ' ')
            keystrokes += character == '{' ? QString("{{}") : QString(character);
    }
    return keystrokes;
}

} // namespace tw
