/*
 * Reads the real clocks and sends now() and today() through program_clock(), so that a substituted
 * clock governs them too.
 */
#include "platform/base/clock.h"

#include "platform/base/seam.h"

#include <thread>

namespace tw {

QDateTime Clock::now() const
{
    // The trip through whole seconds drops the fraction: 10:15:30.900 becomes 10:15:30.000.
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
}

std::chrono::milliseconds Clock::elapsed() const
{
    return duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void Clock::sleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

Clock& program_clock()
{
    static Clock real;
    return Substitute<Clock>::or_else(real);
}

QDateTime now()
{
    return program_clock().now();
}

QDate today()
{
    return now().date();
}

} // namespace tw
