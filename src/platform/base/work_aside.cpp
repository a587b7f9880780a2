/*
 * Moves a blocking piece of work to a second thread and keeps the calling thread in a loop that
 * answers the screens. The two threads meet in a few fields under one mutex, and one condition
 * variable serves both directions: a call handed over, its completion, the end of the work and
 * giving up. Whatever ends the loop, the worker is joined before `run` leaves.
 */
#include "platform/base/work_aside.h"

#include "platform/base/waiting.h"

#include <QElapsedTimer>

#include <thread>

namespace tw {
namespace {

/// How often the screens are answered while the work goes on: well within what a user or a screen reader
/// notices.
constexpr auto answer_interval = std::chrono::milliseconds(5);

} // namespace

void WorkAside::run(const std::function<void()>& work, const std::function<void()>& between)
{
    is_finished_ = false;
    is_given_up_ = false;
    failure_ = nullptr;
    std::thread worker([&] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is kept
            // for the calling thread.
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        failure_ = failure;
        is_finished_ = true;
        woken_.notify_all();
    });
    try {
        serve(between);
    } catch (...) {
        {
            const std::lock_guard lock(mutex_);
            is_given_up_ = true;
            woken_.notify_all();
        }
        // Giving up only sets a flag, so the join lasts until the work returns by itself.
        // Unwinding past a thread not yet joined would end the program.
        worker.join();
        throw;
    }
    worker.join();
    if (failure_)
        std::rethrow_exception(failure_);
}

void WorkAside::serve(const std::function<void()>& between)
{
    QElapsedTimer since_between;
    since_between.start();
    for (;;) {
        const std::function<void()>* call = nullptr;
        {
            std::unique_lock lock(mutex_);
            woken_.wait_for(lock, answer_interval, [this] { return is_finished_ || handed_; });
            if (is_finished_ && !handed_)
                return;
            // Taken out here to run with the mutex free, so that the call may itself ask
            // `is_given_up`.
            call = handed_;
        }
        if (call) {
            (*call)();
            const std::lock_guard lock(mutex_);
            handed_ = nullptr;
            woken_.notify_all();
        }
        // A stream of calls, as a fast download hands over, still leaves the screens their turn.
        if (!call || since_between.elapsed() >= answer_interval.count()) {
            between();
            since_between.start();
        }
    }
}

bool WorkAside::hand_over(const std::function<void()>& call)
{
    std::unique_lock lock(mutex_);
    if (is_given_up_)
        return false;
    handed_ = &call;
    woken_.notify_all();
    woken_.wait(lock, [this] { return !handed_ || is_given_up_; });
    // If `handed_` is still set, giving up ended the wait; a call that threw counts as not run
    // too.
    const bool ran = !handed_;
    handed_ = nullptr;
    return ran;
}

bool WorkAside::is_given_up() const
{
    const std::lock_guard lock(mutex_);
    return is_given_up_;
}

void run_aside(const QString& what, const std::function<void(WorkAside&)>& work)
{
    Waiting waiting(what, Waiting::Detail::plain);
    WorkAside aside;
    aside.run([&] { work(aside); }, [&] { waiting.keep_alive(); });
}

} // namespace tw
