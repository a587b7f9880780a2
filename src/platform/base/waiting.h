#pragma once

#include <functional>

namespace tw {

/// Marks a wait on a transfer or an outside program. While one lives, the screens show a busy cursor and
/// drop all input, so nothing can re-enter the operation that waits. Ask no question meanwhile.
class Waiting {
public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    /// Lets the screens repaint and timers run. Call it several times a second.
    void keep_alive();

    static bool is_active();
    /// Told when the first wait begins and when the last one ends.
    static void set_observer(std::function<void(bool waiting)> observer);
};

} // namespace tw
