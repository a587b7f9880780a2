#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace tw::ui {

using Handler = std::function<void()>;

/// Runs an event handler so that no exception unwinds through Qt. The kit puts it round every handler
/// that it is given; code that connects to Qt by itself must do the same. An empty handler does nothing.
void guard(const Handler& handler);

/// Sets what `guard` runs handlers with: the program's error trap.
void set_guard(std::function<void(const Handler&)> trap);

/// A repeating timer whose handler is guarded.
class Timer {
public:
    explicit Timer(Handler tick);

    void start(std::chrono::milliseconds interval) { timer_.start(interval); }
    void stop() { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace tw::ui
