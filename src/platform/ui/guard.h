#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace tw::ui {

using Handler = std::function<void()>;

/// Runs an event handler so that no exception unwinds through Qt. The kit puts it round every handler
/// that it is given; code that connects to Qt by itself must do the same. An empty handler does nothing.
/// A full disk is an expected failure: it stops the handler, and the front screen's status line says so.
void guard(const Handler& handler);

/// Shows a failure on the status line of the screen in front, once the events waiting now have been handled:
/// after a screen has closed, the one below it has been activated by then.
void tell_front_screen(const QString& text);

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
