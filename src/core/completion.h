#pragma once

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <functional>
#include <optional>

namespace tw {

/// The outcome of an operation: code 0 for success, and a text for the status line.
/// Making one also records it in `pub.pub_comp`, which only scripts and the error trap read.
class [[nodiscard]] Completion {
public:
    Completion(int code, QString text, bool is_disk_full = false);

    int code() const { return code_; }
    const QString& text() const { return text_; }
    explicit operator bool() const { return code_ == 0; }

    /// A failure for want of room on the disk: the same step can work once there is room.
    bool is_disk_full() const { return is_disk_full_; }
    /// Code 1 with the error's message, which it remembers a full disk by.
    static Completion of(const Error& error);

    /// Why it failed, in one sentence, where a step below knew that: "The server refused the login". The
    /// text says it already; an operation above that has words of its own puts it after them.
    const QString& cause() const { return cause_; }
    /// The same outcome, with the cause that its text already shows.
    Completion knowing_cause(const QString& cause) const;

private:
    int code_;
    QString text_;
    bool is_disk_full_ = false;
    QString cause_;
};

template <typename... Values>
Completion succeed(const QString& pattern, const Values&... values)
{
    return {0, fmt(pattern, values...)};
}

template <typename... Values>
Completion fail(const QString& pattern, const Values&... values)
{
    return {1, fmt(pattern, values...)};
}

/// Success with nothing to say: "<operation> started.".
Completion started(const char* operation);
/// The same, for an operation that cannot fail and returns its natural result.
void note_started(const char* operation);

/// A check's outcome, and the field that its failure is about, by a name that the field's control is bound
/// to; empty where the failing rule cannot name one.
class Verdict : public Completion {
public:
    Verdict(Completion completion, QString about = {})
        : Completion(std::move(completion)), about_(std::move(about))
    {
    }

    const QString& about() const { return about_; }

private:
    QString about_;
};

/// A value, or the failure that stands in its place.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value, Completion completion) : value_(std::move(value)), completion_(std::move(completion)) {}
    Result(T value) : Result(std::move(value), Completion(0, {})) {}
    Result(Completion failure) : completion_(std::move(failure)) {}

    explicit operator bool() const { return value_.has_value() && completion_; }
    const Completion& completion() const { return completion_; }
    const QString& text() const { return completion_.text(); }

    /// Some failures still carry a value, such as the rows read so far.
    bool has_value() const { return value_.has_value(); }
    T value_or(T other) const { return value_.value_or(std::move(other)); }
    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }

private:
    std::optional<T> value_;
    Completion completion_;
};

/// What `tolerate` returns: whether the step ran and, if not, why. Unlike a `Completion` it may be ignored.
struct Attempt {
    std::optional<Error> error;

    explicit operator bool() const { return !error; }
    QString message() const { return error ? error->message() : QString(); }
};

/// The trapped statement: runs the step with `pub_trap_error_flag` raised and puts the flag back.
/// An `Error` is recorded in `pub_comp` and goes no further.
Attempt tolerate(const std::function<void()>& step);

/// Runs an operation on outside data, turning an `Error` into code 1 with its message.
Completion or_failure(const std::function<Completion()>& operation);

/// The failure with its cause after its own words, as `tw::with_cause` joins them: "Unable to eMail to
/// Tarnwick Corp. The server refused the login." It keeps its code and whether the disk was full, and
/// remembers the cause, so that an operation above with words of its own can put it after them. Without a
/// cause it stays as it is.
Completion with_cause(const Completion& failure, const QString& cause);

/// The outcome as the user is told it: a full disk says what was not saved, in words such as "the invoice
/// was not saved"; any other outcome stays as it is.
Completion on_full_disk(const Completion& outcome, const QString& unsaved,
    const QString& then = "Make room on it, and try again.");

/// Runs a store whose other failures are left to the error trap, but for a full disk, which becomes its
/// outcome: the same store can work once there is room.
Completion unless_disk_full(const std::function<Completion()>& store);

} // namespace tw
