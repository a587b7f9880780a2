#pragma once

#include <QString>

#include <exception>
#include <source_location>

namespace tw {

/// The numbers that the error boxes show and that a tolerated failure leaves in the completion record.
enum class ErrorNumber {
    file_missing = 1,
    file_failure = 2, ///< The system refused a file operation; the message gives its reason.
    file_in_use = 3,
    file_damaged = 4,
    read_only = 5,
    /// The disk, or the user's share of it, is full. The same write can work once there is room, and no
    /// stored data has been lost, so it is an expected failure rather than one for the error trap.
    disk_full = 6,
    bad_argument = 10,
    type_mismatch = 11,
    overflow = 12,
    division_by_zero = 13,
    syntax = 14,
    unknown_name = 15, ///< A variable, function or operation.
    no_table = 20,     ///< No table is selected, the alias is unknown or the handle is closed.
    alias_in_use = 21,
    unknown_column = 22,
    unknown_tag = 23,
    bad_layout = 24,
    no_row = 25,
    duplicate_key = 26,
    null_refused = 27,
    update_conflict = 28,
    not_exclusive = 29,
    component = 40, ///< A component is missing, or one of its operations failed.
    internal = 99,
    busy = 1709, ///< Passing; the error trap repeats the step.
};

/// The one exception of the program. The platform layers throw it; `tolerate` or the error trap catches it.
class Error : public std::exception {
public:
    Error(ErrorNumber number, QString message, std::source_location where = std::source_location::current());

    ErrorNumber number() const { return number_; }
    const QString& message() const { return message_; }

    /// The function that failed, without its parameters.
    QString procedure() const;
    /// The script statement that failed, else the source file.
    QString statement() const;
    int line() const { return static_cast<int>(where_.line()); }

    void set_statement(const QString& statement) { statement_ = statement; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    ErrorNumber number_;
    QString message_;
    QString statement_;
    QByteArray what_;
    std::source_location where_;
};

inline bool is_disk_full(const Error& error)
{
    return error.number() == ErrorNumber::disk_full;
}

/// What the user is told when a store has met a full disk: what was not saved, and what to do then.
QString full_disk_text(const QString& unsaved, const QString& then = "Make room on it, and try again.");
/// A failure's own words first, then its cause as a sentence of its own: "Unable to restore X. Member 'a'
/// does not match its checksum." An empty cause adds nothing. Every text that gives a cause is joined here.
QString with_cause(const QString& failure, const QString& cause);

} // namespace tw
