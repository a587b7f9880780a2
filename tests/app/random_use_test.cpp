#include "app/random_user.h"
#include "contracts/award_import.h"
#include "core/run.h"
#include "core/shutdown.h"
#include "intake/screens/notice_list_screen.h"
#include "intake/screens/service_screen.h"
#include "platform/base/files.h"
#include "support/fatal_file_system.h"
#include "support/faulty_file_system.h"
#include "support/program/contract_totals.h"
#include "support/program/program_screens.h"
#include "support/program/sample_awards.h"
#include "support/program/sample_notices.h"
#include "support/program/sandbox.h"
#include "support/test_printers.h"

#include <QDirIterator>

#include <csignal>
#include <iostream>
#include <sys/wait.h>

// Nothing that a user does may end the program. TARNWICK_SEED and TARNWICK_STEPS give another or a longer
// run, and TARNWICK_TRACE lists its steps.
namespace tw::test {
namespace {

struct Installation {
    const char* name;
    bool is_full;
    bool servers_are_up;
    bool has_service_screen = false;
};

int from_environment(const char* name, int otherwise)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

class RandomUse : public ProgramScreens, public testing::WithParamInterface<Installation> {
protected:
    RandomUse()
    {
        sandbox.store_settings();
        sandbox.trust_certificate();
        if (GetParam().is_full) {
            import_sample_notice(8);
            write_award_table(folder / "C66.DBF", {award(1, 1), award(1, 2), award(2, 1)});
            EXPECT_TRUE(c66_to_db(folder / "C66.DBF"));
        }
        if (!GetParam().servers_are_up)
            sandbox.stop();
        if (GetParam().has_service_screen) {
            const Path parameters = folder / "Trn2strt.txt";
            write_file(parameters, read_file(parameters) + "\r\n03pub_main_form = 'service_sol'\r\n");
            EXPECT_TRUE(restart());
            install_menu_bar("sclient");
        }
    }

    /// Starts the program again whenever the user has ended it, and checks that every entry of the menu was
    /// chosen. Returns the titles of the screens visited.
    QStringList use(int steps)
    {
        const unsigned seed =
            from_environment("TARNWICK_SEED", 1) * 4 + GetParam().is_full * 2 + GetParam().servers_are_up;
        RandomUser random_user(user, seed, steps);
        while (random_user.has_steps_left() && !HasFailure()) {
            // A dead bid board would be waited for, half a minute each time.
            pub.pub_dla_consent_flag = !GetParam().servers_are_up;
            if (GetParam().has_service_screen)
                ServiceScreen(" ").run_modal();
            else
                NoticeListScreen(" ").run_modal();
            if (!program_ended())
                std::ignore = shut_down();
            EXPECT_TRUE(restart());
        }
        if (steps >= 2000) {
            EXPECT_THAT(random_user.entries_not_chosen(), testing::IsEmpty());
        }
        return random_user.visited().values();
    }

    void expect_sound_data()
    {
        expect_totals_agree();
        putkey("bkutyp_x01", "on request only");
        EXPECT_TRUE(shut_down());
        for (QDirIterator files(
                 folder.path().text(), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QByteArray content = read_file(files.next());
            for (const char* name : {"lgpass_x01", "tarnwick_ftp_password", "dscrpw_x01", "pdmi_password"}) {
                // The random end of a sandbox password reads the same in an address. Six of its characters
                // turned up by chance among the digits of an index now and then, sixteen do not.
                EXPECT_FALSE(content.contains(sandbox.setting(name).right(16).toLatin1()))
                    << name << " in " << files.filePath().toStdString();
            }
        }
    }

    Sandbox sandbox{{"web", "ftp", "smtp", "agencies"}};
    TestPrinters printers;
};

TEST_P(RandomUse, NeverReachesTheErrorTrap)
{
    const QStringList visited = use(from_environment("TARNWICK_STEPS", 2000));
    std::cout << "Visited: " << visited.join(", ").toStdString() << '\n';
    EXPECT_GT(visited.size(), 3);
    expect_sound_data();
}

using InterruptedUse = RandomUse;

TEST_P(InterruptedUse, LeavesAProgramThatStarts)
{
    stop();
    const pid_t copy = fork();
    if (copy == 0) {
        FatalFileSystem fatal(from_environment("TARNWICK_SEED", 1) * 37 % 200 + 300);
        const Substitute<FileSystem> in_place(fatal);
        std::ignore = restart();
        use(20'000);
        std::_Exit(1);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_TRUE(restart());
    expect_sound_data();
}

using FullDiskUse = RandomUse;

/// Whatever the user does on a full disk is refused with a text, and what was stored stays sound.
TEST_P(FullDiskUse, IsToldOfItAndNeverReachesTheErrorTrap)
{
    FaultyFileSystem disk;
    ASSERT_TRUE(restart());
    disk.refuse_writes();
    use(from_environment("TARNWICK_STEPS", 400));
    disk.mend();
    ASSERT_TRUE(restart());
    expect_sound_data();
}

INSTANTIATE_TEST_SUITE_P(Filled, FullDiskUse, testing::Values(Installation{"Full", true, true}),
    [](const auto& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(Killed, InterruptedUse, testing::Values(Installation{"Full", true, true}),
    [](const auto& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(Everywhere, RandomUse,
    testing::Values(Installation{"Empty", false, true}, Installation{"EmptyOffline", false, false},
        Installation{"Full", true, true}, Installation{"FullOffline", true, false},
        Installation{"Service", true, true, true}),
    [](const auto& test) { return test.param.name; });

} // namespace
} // namespace tw::test
