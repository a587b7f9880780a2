#include "platform/base/waiting.h"

#include <QCoreApplication>

namespace tw {
namespace {

int depth = 0;
std::function<void(bool)> tell_observer;

} // namespace

Waiting::Waiting()
{
    if (depth++ == 0 && tell_observer)
        tell_observer(true);
}

Waiting::~Waiting()
{
    if (--depth == 0 && tell_observer)
        tell_observer(false);
}

void Waiting::keep_alive()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool Waiting::is_active()
{
    return depth > 0;
}

void Waiting::set_observer(std::function<void(bool)> observer)
{
    tell_observer = std::move(observer);
}

} // namespace tw
