#include "platform/base/files.h"
#include "support/locations.h"
#include "support/program/sandbox.h"

#include <QCoreApplication>

namespace tw::test {
namespace {

/// A kind of wait: the servers that it needs, the one that misbehaves and how, and settings of its own.
struct Wait {
    const char* kind;
    QStringList servers;
    QString stalled;
    QStringList settings;
    Fault fault = Fault::stall;
    /// Seconds. A stalled server counts as dead soon, so that the end of the wait is seen too.
    int silence_limit = 6;
};

void PrintTo(const Wait& wait, std::ostream* out)
{
    *out << wait.kind;
}

const QStringList mail_settings{"send_eMail_enabled=yes", "cage_x01=1AB23"};

// The last two take all the data, and then never give the reply that ends the exchange: long enough for ten
// seconds of reading.
const Wait every_kind[]{
    {"download", {"web"}, "web"},
    {"ftp", {"web", "ftp"}, "ftp"},
    {"sftp", {"web", "sftp"}, "sftp"},
    {"mail", {"web", "smtp"}, "smtp", mail_settings},
    {"consent", {"web", "agencies"}, "bid_board"},
    {"archives", {"web"}, {}},
    {"ftp_reply", {"web", "ftp"}, "ftp", {}, Fault::mute, 14},
    {"mail_reply", {"web", "smtp"}, "smtp", mail_settings, Fault::mute, 14},
};

/// TARNWICK_TEST_DISPLAY names the first display number to try for these tests, which run side by side;
/// otherwise each begins its search for a free one elsewhere.
QString display_number(const Wait& wait)
{
    const auto index = std::ranges::find(every_kind, std::string_view(wait.kind), &Wait::kind) - every_kind;
    bool is_given = false;
    const int first = qEnvironmentVariableIntValue("TARNWICK_TEST_DISPLAY", &is_given);
    return QString::number(is_given ? first + index : 100 + QCoreApplication::applicationPid() % 900);
}

/// The real program on a display of its own, worked from outside by roads/waits.py while it waits.
class Waits : public testing::TestWithParam<Wait> {};

TEST_P(Waits, SayWhatForAndOnWhichServerOrFileAndAnswerAtOnce)
{
    const Wait& wait = GetParam();
    Sandbox sandbox(wait.servers);
    sandbox.trust_certificate();
    const TempFolder folder;
    const TempFolder own;
    write_file(own / "settings.txt", (wait.settings.join('\n') + '\n').toUtf8());
    ASSERT_EQ(QProcess::execute(built_program("tarnwick-setup").text(),
                  {folder.path().text(), "--settings", sandbox.settings_file().text(), "--settings",
                      (own / "settings.txt").text()}),
        0);
    if (!wait.stalled.isEmpty())
        sandbox.set_fault(wait.stalled, wait.fault);

    const QStringList on_a_desktop{"TARNWICK_SILENCE_LIMIT=" + QString::number(wait.silence_limit),
        "QT_QPA_PLATFORM=xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1", "xvfb-run", "-n", display_number(wait),
        "-a", "-s", "-noreset -screen 0 1366x768x24", "dbus-run-session", "--"};
    const QStringList road{"/usr/bin/python3", "-B", (source_folder() / "tests/app/roads/waits.py").text(),
        wait.kind, built_program("tarnwick").text(), folder.path().text()};
    EXPECT_EQ(QProcess::execute("env", on_a_desktop + road), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Waits, testing::ValuesIn(every_kind),
    [](const auto& test) { return std::string(test.param.kind); });

} // namespace
} // namespace tw::test
