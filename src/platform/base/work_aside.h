#pragma once

#include <QString>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

namespace tw {

/// Runs a piece of work that may block for long (libcurl awaiting a server's reply) on a thread of its own,
/// while the calling thread goes on answering the screens. The work touches nothing of the program itself:
/// what must, it hands back with `hand_over`, and the calling thread runs it.
class WorkAside {
public:
    /// Returns once `work` has, and throws what it threw. Meanwhile runs here each call that it hands over,
    /// at once, and `between` every few milliseconds. A throw from either makes the work give up
    /// (`is_given_up`); it is awaited, and the throw goes on.
    void run(const std::function<void()>& work, const std::function<void()>& between);

    /// From the work: runs `call` on the thread that called `run`, and returns once it has. False, with
    /// `call` not run, once the work is given up.
    bool hand_over(const std::function<void()>& call);
    /// From the work: whether it is to stop as soon as it can.
    bool is_given_up() const;

private:
    void serve(const std::function<void()>& between);

    mutable std::mutex mutex_;
    std::condition_variable woken_;
    const std::function<void()>* handed_ = nullptr;
    std::exception_ptr failure_;
    bool is_finished_ = false;
    bool is_given_up_ = false;
};

/// Runs work that touches nothing of the program, such as reading a large archive, on a thread of its own,
/// while the screens are answered as during any wait; what must touch the program, the work hands over.
/// `what` is for the status line, as with `Waiting`.
void run_aside(const QString& what, const std::function<void(WorkAside& aside)>& work);

} // namespace tw
