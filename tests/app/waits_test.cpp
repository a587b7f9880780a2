#include "platform/base/files.h"
#include "support/locations.h"
#include "support/program/sandbox.h"

#include <QCoreApplication>

namespace tw::test {
namespace {

/// A kind of wait: the servers that it needs, the one that stalls, and settings of its own.
struct Wait {
    const char* kind;
    QStringList servers;
    QString stalled;
    QStringList settings;
};

void PrintTo(const Wait& wait, std::ostream* out)
{
    *out << wait.kind;
}

/// The real program on a display of its own, worked from outside by roads/waits.py while it waits.
class Waits : public testing::TestWithParam<Wait> {};

TEST_P(Waits, SayWhatForAndOnWhichServerOrFile)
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
        sandbox.set_fault(wait.stalled, Fault::stall);

    // A stalled server counts as dead soon, so that the end of the wait is seen too.
    const QStringList on_a_desktop{"TARNWICK_SILENCE_LIMIT=6", "QT_QPA_PLATFORM=xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1", "xvfb-run", "-n",
        QString::number(100 + QCoreApplication::applicationPid() % 900), "-a", "-s",
        "-noreset -screen 0 1366x768x24", "dbus-run-session", "--"};
    const QStringList road{"/usr/bin/python3", "-B", (source_folder() / "tests/app/roads/waits.py").text(),
        wait.kind, built_program("tarnwick").text(), folder.path().text()};
    EXPECT_EQ(QProcess::execute("env", on_a_desktop + road), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Waits,
    testing::Values(Wait{"download", {"web"}, "web"}, Wait{"ftp", {"web", "ftp"}, "ftp"},
        Wait{"sftp", {"web", "sftp"}, "sftp"},
        Wait{"mail", {"web", "smtp"}, "smtp", {"send_eMail_enabled=yes", "cage_x01=1AB23"}},
        Wait{"consent", {"web", "agencies"}, "bid_board"}, Wait{"archives", {"web"}, {}}),
    [](const auto& test) { return std::string(test.param.kind); });

} // namespace
} // namespace tw::test
