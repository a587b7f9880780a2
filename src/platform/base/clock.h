#pragma once

#include <QDateTime>

#include <chrono>

namespace tw {

/// The program's only source of time. A test puts its own in place with `Substitute<Clock>`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time, to the second.
    virtual QDateTime now() const;
    /// For time limits: counts on from an arbitrary start, whatever happens to the time of day.
    virtual std::chrono::milliseconds elapsed() const;
    virtual void sleep(std::chrono::milliseconds duration);
};

Clock& program_clock();
QDateTime now();
QDate today();

} // namespace tw
