/*
 * Stands in for screens by writing questions and notices to standard error and declining what can
 * be declined. tell() and confirm() go through dialogs(), so a substitute receives their questions
 * too.
 */
#include "platform/base/dialogs.h"

#include "platform/base/clock.h"
#include "platform/base/seam.h"

#include <iostream>

namespace tw {

Answer Dialogs::ask(const Question& question)
{
    std::cerr << question.title.toStdString() << '\n' << question.text.toStdString() << '\n';
    // The preselected answer plays no part here: confirm() gives false even when Yes was
    // preselected.
    switch (question.buttons) {
    case Buttons::ok: return Answer::ok;
    case Buttons::yes_no: return Answer::no;
    default: return Answer::cancel;
    }
}

std::optional<Path> Dialogs::pick_file(const FileRequest&)
{
    return std::nullopt;
}

void Dialogs::show_notice(const QString& text, std::chrono::milliseconds duration)
{
    std::cerr << text.toStdString() << '\n';
    program_clock().sleep(duration);
}

Dialogs& dialogs()
{
    static Dialogs without_screens;
    return Substitute<Dialogs>::or_else(without_screens);
}

void tell(const QString& title, const QString& text, Icon icon)
{
    dialogs().ask({title, text, icon});
}

bool confirm(const QString& title, const QString& text, Answer preselected, Icon icon)
{
    return dialogs().ask({title, text, icon, Buttons::yes_no, preselected}) == Answer::yes;
}

} // namespace tw
