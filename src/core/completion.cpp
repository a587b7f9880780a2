#include "core/completion.h"

#include "core/pub.h"

#include <QScopedValueRollback>

namespace tw {
namespace {

void record(int code, const QString& text)
{
    pub.pub_comp.code = code;
    pub.pub_comp.text = text;
    pub.pub_comp.text_for_code.reset();
}

} // namespace

Completion::Completion(int code, QString text, bool is_disk_full)
    : code_(code), text_(std::move(text)), is_disk_full_(is_disk_full)
{
    record(code_, text_);
}

Completion Completion::of(const Error& error)
{
    return {1, error.message(), tw::is_disk_full(error)};
}

Completion Completion::knowing_cause(const QString& cause) const
{
    Completion known(code_, text_, is_disk_full_);
    known.cause_ = cause;
    return known;
}

Completion on_full_disk(const Completion& outcome, const QString& unsaved, const QString& then)
{
    return outcome.is_disk_full() ? Completion(outcome.code(), full_disk_text(unsaved, then), true) : outcome;
}

Completion with_cause(const Completion& failure, const QString& cause)
{
    if (cause.isEmpty())
        return failure;
    return Completion(failure.code(), tw::with_cause(failure.text(), cause), failure.is_disk_full())
        .knowing_cause(cause);
}

Completion started(const char* operation)
{
    return succeed("%1 started.", operation);
}

void note_started(const char* operation)
{
    static_cast<void>(started(operation));
}

Attempt tolerate(const std::function<void()>& step)
{
    const QScopedValueRollback raised(pub.pub_trap_error_flag, true);
    try {
        step();
        return {};
    } catch (const Error& error) {
        record(static_cast<int>(error.number()), error.message());
        return {error};
    }
}

Completion or_failure(const std::function<Completion()>& operation)
{
    std::optional<Completion> outcome;
    const Attempt attempt = tolerate([&] { outcome = operation(); });
    return attempt ? *outcome : Completion::of(*attempt.error);
}

Completion unless_disk_full(const std::function<Completion()>& store)
{
    try {
        return store();
    } catch (const Error& error) {
        if (!is_disk_full(error))
            throw;
        return Completion::of(error);
    }
}

} // namespace tw
