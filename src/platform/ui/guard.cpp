#include "platform/ui/guard.h"

#include "platform/base/dialogs.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/ui/desk.h"
#include "platform/ui/screen.h"

namespace tw::ui {
namespace {

std::function<void(const Handler&)> run_trapped;

const QString full_disk_title = "TARNWICK3 disk full notice";

void show_on(Screen& screen, const QString& text)
{
    screen.comp_code_form = 1;
    screen.comp_text_form = text;
    screen.display_comp();
}

} // namespace

void guard(const Handler& handler)
{
    // A copy, because a handler may replace itself.
    const Handler running = handler;
    if (!running)
        return;
    // Stored data changes in transactions, so a store that was cut short by a full disk has changed nothing,
    // and what the user typed is still on the screen. Nothing is lost by going on.
    const Handler minding_the_disk = [&running] {
        try {
            running();
        } catch (const Error& error) {
            if (!is_disk_full(error))
                throw;
            // The screen is named, lest the user take the text for a store made earlier on another one.
            if (Screen* front = has_desk() ? desk().front_screen() : nullptr)
                show_on(*front, full_disk_text(fmt("the last change in '%1' was not saved", front->title())));
            else
                tell(full_disk_title, full_disk_text("the last change was not saved"), Icon::stop);
        }
    };
    try {
        run_trapped ? run_trapped(minding_the_disk) : minding_the_disk();
    } catch (const std::exception& failure) {
        qFatal("%s", failure.what());
    }
}

void tell_front_screen(const QString& text)
{
    // The last screen closes as the run ends, and a box is all that is left to show it.
    if (!has_desk() || desk().screens().empty())
        return tell(full_disk_title, text, Icon::stop);
    QTimer::singleShot(0, &desk(), [text] {
        if (Screen* front = has_desk() ? desk().front_screen() : nullptr)
            show_on(*front, text);
    });
}

void set_guard(std::function<void(const Handler&)> trap)
{
    run_trapped = std::move(trap);
}

Timer::Timer(Handler tick)
{
    timer_.callOnTimeout([tick = std::move(tick)] { guard(tick); });
}

} // namespace tw::ui
