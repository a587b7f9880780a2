#include "support/locations.h"
#include "support/program/sandbox.h"

#include <QCoreApplication>

namespace tw::test {
namespace {

const char* const every_road[]{"solicitation", "award", "reading"};

/// TARNWICK_TEST_DISPLAY names the first display number to try for the roads, which run side by side;
/// otherwise each begins its search for a free one elsewhere.
QString display_number(const char* road)
{
    const auto index = std::ranges::find(every_road, std::string_view(road)) - std::begin(every_road);
    bool is_given = false;
    const int first = qEnvironmentVariableIntValue("TARNWICK_TEST_DISPLAY", &is_given);
    return QString::number(is_given ? first + index : 100 + QCoreApplication::applicationPid() % 900);
}

/// The real program on a display of its own, worked from outside by roads/roads.py; "reading" walks every
/// page as a screen reader hears it.
class Road : public testing::TestWithParam<const char*> {};

TEST_P(Road, LeadsToTheMaker)
{
    const Sandbox sandbox({"web", "ftp"});
    const TempFolder folder;
    ASSERT_EQ(QProcess::execute(built_program("tarnwick-setup").text(),
                  {folder.path().text(), "--settings", sandbox.settings_file().text()}),
        0);

    const QStringList on_a_desktop{"QT_QPA_PLATFORM=xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1", "xvfb-run",
        "-n", display_number(GetParam()), "-a", "-s", "-noreset -screen 0 1366x768x24", "dbus-run-session",
        "--"};
    const QStringList road{"/usr/bin/python3", "-B", (source_folder() / "tests/app/roads/roads.py").text(),
        GetParam(), built_program("tarnwick").text(), folder.path().text(),
        (sandbox.folder() / "received/ftp").text()};
    EXPECT_EQ(QProcess::execute("env", on_a_desktop + road), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Each, Road, testing::ValuesIn(every_road), [](const auto& test) { return std::string(test.param); });

/// The check that the reading road makes, on a made-up screen with a fault of each kind.
TEST(Reading, FindsEachKindOfFault)
{
    EXPECT_EQ(QProcess::execute(
                  "/usr/bin/python3", {"-B", (source_folder() / "tests/app/roads/reading_test.py").text()}),
        0);
}

} // namespace
} // namespace tw::test
