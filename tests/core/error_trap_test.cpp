/*
 * Checks how the error trap answers an error in different states of the program. Under the flag
 * the error is only recorded, a passing one is tried again, a running program ends after two
 * boxes, and during start-up a restore may be offered. Tests queue the dialogs they expect before
 * they raise the error, then look at pub, the dialogs and program_ended. Two tests replace the
 * backup hooks with have_a_backup; the last one makes and restores a real backup.
 */
#include "core/error_trap.h"
#include "core/program_hooks.h"
#include "core/run.h"
#include "core/start_up.h"
#include "platform/base/files.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

class ErrorTrap : public ProgramFolder {
protected:
    // Static, so that lambdas without a capture can call it.
    static void fail_with(ErrorNumber number) { throw Error(number, "It broke."); }

    void have_a_backup()
    {
        program_hooks.get_latest_backup = [] {
            return BackupArchive{"A0000001.twb", QDateTime({2026, 3, 1}, {14, 5})};
        };
        // Notes the archive and then fails, so a test can count restores without unpacking
        // anything.
        program_hooks.restore = [this](const Path& archive) {
            restored << archive.text();
            return fail("No unpacker.");
        };
    }

    QStringList restored;
};

TEST_F(ErrorTrap, OnlyRecordsAnErrorUnderTheFlag)
{
    pub.pub_trap_error_flag = true;
    EXPECT_FALSE(run_trapped([] { fail_with(ErrorNumber::busy); }));

    // The flag covers a single error and is down again after it, while the program goes on
    // running.
    EXPECT_FALSE(pub.pub_trap_error_flag);
    EXPECT_EQ(pub.pub_comp.code, 1709);
    EXPECT_EQ(pub.pub_comp.text, "It broke.");
    EXPECT_EQ(pub.pub_twx_status, RunState::running);
    EXPECT_FALSE(program_ended());
}

TEST_F(ErrorTrap, RepeatsAPassingErrorButNotForEver)
{
    int tries = 0;
    // The first two tries throw and the third returns, which counts as success without a dialog.
    EXPECT_TRUE(run_trapped([&] {
        if (++tries < 3)
            fail_with(ErrorNumber::busy);
    }));

    dialogs.expect("Error No. 1709");
    dialogs.expect("No backup has been found.");
    // This one is busy on each try, so the repeating has to stop and the program ends.
    EXPECT_FALSE(run_trapped([] { fail_with(ErrorNumber::busy); }));
    EXPECT_EQ(program_ended(), 1);
}

TEST_F(ErrorTrap, EndsARunningProgramWithTwoBoxesAndNoRestore)
{
    have_a_backup();
    putkey("tarnwick_support_phone", "555-0100");
    putkey("tarnwick_support_email", "help@maker.invalid");
    Error error(ErrorNumber::syntax, "It broke.");
    error.set_statement("DO IT");
    dialogs.expect("TARNWICK3 running error information.");
    dialogs.expect("TARNWICK3 running abort notice.");

    EXPECT_EQ(tw2_main_on_error(error), TrapOutcome::end);

    // Procedure and line are read from the error, so moving this test does not change what is
    // expected.
    const QString details =
        fmt("%1\nDO IT\nLine No. %2.\nError No. 14\nIt broke.\n\n", error.procedure(), error.line());
    EXPECT_EQ(dialogs.questions.at(0).text,
        "TARNWICK3 is unable to proceed due to \n" + details + "Push 'OK' to continue.");
    EXPECT_EQ(dialogs.questions.at(1).text,
        "TARNWICK3 is unable to continue.\nA backup dated 03/01/2026 02:05:00 PM is available.\n"
        "Please contact Zestor Supply Corp at\n555-0100 or \nhelp@maker.invalid\n\n"
        "Please provide the following information:\n\n"
            + details + "Push 'OK' to terminate TARNWICK3.");
    EXPECT_TRUE(open_tables().empty());
    // A backup is there and is named in the second box, but a running program must not restore it.
    EXPECT_TRUE(restored.isEmpty());
}

TEST_F(ErrorTrap, RestoresAtStartUpOnlyAfterTwoYeses)
{
    have_a_backup();
    // The rounds answer no, then yes and no, then yes twice.
    for (const int yeses : {0, 1, 2}) {
        // The round before has ended the program, so each round needs a new start.
        ASSERT_TRUE(restart());
        pub.pub_twx_status = RunState::initializing;
        dialogs.expect("TARNWICK3 initializing error information.");
        dialogs.expect("TARNWICK3 initializing action notice.", yeses > 0 ? Answer::yes : Answer::no);
        if (yeses > 0)
            dialogs.expect("will be lost.", yeses > 1 ? Answer::yes : Answer::no);
        if (yeses > 1)
            dialogs.expect("No unpacker.");

        // An exception of a foreign type must go through the same trap as the program's own Error.
        run_trapped([] { throw std::out_of_range("not one of ours"); });

        // yeses / 2 gives 0, 0 and 1, so only the round with two yeses reaches the restore hook.
        EXPECT_EQ(restored.size(), yeses / 2);
        EXPECT_EQ(program_ended(), 1);
    }
    EXPECT_EQ(dialogs.questions.at(1).preselected, Answer::no);
    EXPECT_EQ(dialogs.questions.back().icon, Icon::stop);
}

TEST_F(ErrorTrap, RestoresADamagedKeyStoreFromTheNewestBackup)
{
    putkey("mark", "backed up");
    ASSERT_TRUE(program_hooks.back_up(3, "complete"));
    // The store must be closed before its file is overwritten.
    stop();
    write_file(folder / "trninfo.dbf", "not a table");
    dialogs.expect("is not a table.");
    dialogs.expect("TARNWICK3 initializing action notice.", Answer::yes);
    dialogs.expect("will be lost.", Answer::yes);
    dialogs.expect("has completed.");

    // The start returns 1 even though the restore has completed; the restored value is read only
    // after the next start.
    EXPECT_EQ(tw2_main(), 1);

    EXPECT_EQ(dialogs.questions.back().icon, Icon::information);
    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("mark"), "backed up");
}

} // namespace
} // namespace tw::test
