#pragma once

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/path.h"
#include "platform/base/seam.h"
#include "platform/base/value.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

// What every test file includes.

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);
void PrintTo(const QDateTime& time, std::ostream* out);

namespace tw {

void PrintTo(const Decimal& number, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Path& path, std::ostream* out);

namespace test {

/// An empty folder, with a blank in its name, that is erased at the end of the test.
class TempFolder {
public:
    TempFolder();

    Path path() const { return folder_.path() + '/'; }
    Path operator/(const QString& name) const { return path() / name; }

private:
    QTemporaryDir folder_;
};

/// Stands still while it lives, except that a sleep or `advance` moves it on at once.
class TestClock : public Clock {
public:
    explicit TestClock(QDateTime start = QDateTime({2026, 3, 10}, {9, 30})) : start_(std::move(start)) {}

    void advance(std::chrono::milliseconds duration) { elapsed_ += duration; }
    QDateTime now() const override { return start_.addSecs(elapsed_.count() / 1000); }
    std::chrono::milliseconds elapsed() const override { return elapsed_; }
    void sleep(std::chrono::milliseconds duration) override { advance(duration); }

private:
    QDateTime start_;
    std::chrono::milliseconds elapsed_{0};
    Substitute<Clock> in_place_{*this};
};

/// The number of the `Error` that the step throws; nothing when it throws none.
std::optional<ErrorNumber> error_of(const std::function<void()>& step);

/// Runs an independent program and returns its standard output. The test fails unless it exits with 0.
QString output_of(const QString& program, const QStringList& arguments);
/// The same for a few lines of Debian's Python, which find the arguments in `sys.argv`.
QString python(const QString& code, const QStringList& arguments = {});

/// Makes the archive's central directory declare that size for the member, whatever the member holds: a
/// small file that claims gigabytes, or one that holds more than it claims.
void declare_member_size(const Path& archive, const QString& member, qint64 size);

/// `EXPECT_THAT(outcome, completes(1, "Request cancelled."))`
MATCHER_P2(completes, code, text, "")
{
    *result_listener << "which is " << arg.code() << " \"" << arg.text().toStdString() << '"';
    return arg.code() == code && arg.text() == text;
}

MATCHER_P(contains, piece, "")
{
    return arg.contains(piece);
}

} // namespace test
} // namespace tw
