#include "platform/ui/guard.h"

namespace tw::ui {
namespace {

std::function<void(const Handler&)> run_trapped;

} // namespace

void guard(const Handler& handler)
{
    // A copy, because a handler may replace itself.
    const Handler running = handler;
    if (!running)
        return;
    try {
        run_trapped ? run_trapped(running) : running();
    } catch (const std::exception& failure) {
        qFatal("%s", failure.what());
    }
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
