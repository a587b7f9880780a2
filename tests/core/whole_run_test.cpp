/*
 * Runs the program's main procedure from start to exit in a prepared program folder and checks the
 * screens it opens, the backups it makes and the files it leaves. The fixture's hooks append what
 * they are asked to one list, and run() stops the program, empties that list and calls tw2_main().
 * Tests put settings and files in place first, then compare the list, the exit code and the
 * folder. Since the list keeps the order of the calls, comparing it whole also checks the order of
 * the steps.
 */
#include "core/program_hooks.h"
#include "core/start_up.h"
#include "platform/base/files.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

using namespace std::chrono_literals;

/// Runs the main procedure with hooks that note what it asks of the screens and the backup.
class WholeRun : public ProgramFolder {
protected:
    WholeRun()
    {
        program_hooks.install_menu_bar = [this](const QString& name) { calls << name; };
        program_hooks.run_main_screen = [this](const QString& screen, const QString& status) {
            calls << screen + ": " + status;
            // The state must already be running when the main screen opens. on_main_screen then
            // plays the user, so a test can change settings between start and exit.
            EXPECT_EQ(pub.pub_twx_status, RunState::running);
            on_main_screen();
        };
        // Read at the moment of the call, so a test may set latest_backup after the hooks are in
        // place.
        program_hooks.get_latest_backup = [this] { return latest_backup; };
        program_hooks.back_up = [this](int generations, const QString& scope) {
            calls << fmt("backup %1 %2", generations, scope);
            return succeed("Done.");
        };
    }

    int run()
    {
        stop();
        // A test that runs several times compares the calls of the latest run alone.
        calls.clear();
        return tw2_main();
    }

    QStringList calls;
    std::function<void()> on_main_screen = [] {};
    // Empty means that no backup has been made yet.
    std::optional<BackupArchive> latest_backup;
};

TEST_F(WholeRun, StartParametersChooseTheScreen)
{
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(calls, QStringList({"full_menu", "sol_top: Notice database is empty."}));

    // The comment, the blank line and the nonsense do not stop the start. The last line counts
    // although its number runs into the name and no line break follows it.
    write_file(folder / "Trn2strt.txt",
        "* a comment\r\n\r\n01 nonsense\r\npub_trap_error_flag = .T.\r\nnonsense\r\n"
        "03pub_main_form = 'service_sol'");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(calls, QStringList({"sclient", "service_sol: Notice database is empty."}));
}

TEST_F(WholeRun, HintsAtViewingALoneNoticeFromTheThirdStartOn)
{
    pub.pub_ref_tab.append({{"ref_no", "1-a"}});
    // Each pass is one start. The count has to outlast stop(), because the hint appears at the
    // third start and the first two show a blank status.
    for (const char* status : {" ", " ", "Push the 'View Notice' button to see the items."}) {
        run();
        EXPECT_EQ(calls.last(), fmt("sol_top: %1", status));
    }
}

TEST_F(WholeRun, RepairsTheImportFolderAndTheNoticeTags)
{
    putkey("zip file directory", (folder / "bku_twx").text());
    putkey("pub_comspec_ok", "False");
    stop();
    // Erased while the program is stopped, so that the restart has to build both tags again.
    erase_file(folder / "notices.cdx");
    ASSERT_TRUE(restart());

    EXPECT_EQ(getkey("zip file directory"), folder.path().text());
    EXPECT_FALSE(pub.pub_comspec_ok);
    EXPECT_THAT(pub.pub_ref_tab.tag_names(), testing::UnorderedElementsAre("date", "ref"));
    EXPECT_TRUE(find_table("notices").is_same_as(pub.pub_ref_tab));
}

TEST_F(WholeRun, FinishesAReleaseAndRetrofitsBeforeStoringTheVersion)
{
    putkey("release unzipped?", "yes");
    putkey("Tarnwick version", "2.00");
    program_hooks.process_unzipped_release = [this] {
        // A release has to be finished before pub_qta_tab is opened; otherwise "too late" would
        // stand in the compared list.
        calls << (pub.pub_qta_tab ? "too late" : "release");
        pub.pub_ref_tab.append();
        pub.pub_ref_tab.append();
        return succeed("2 notices.");
    };
    program_hooks.tarnwick3_retrofit_mgr = [this] {
        // Notes the version stored at this moment. The first run still sees 2.00, which proves
        // that the new version is written after the retrofit; the second run sees the new one.
        calls << getkey("Tarnwick version");
        return succeed("Done.");
    };
    run();
    EXPECT_EQ(calls, QStringList({"release", "2.00", "full_menu", "sol_top: 2 notices."}));
    run();
    EXPECT_EQ(calls.at(1), "3.00.060813");
}

TEST_F(WholeRun, AFailedStartShowsItsTextAndClearsNothingAway)
{
    putkey("bkutyp_x01", "always on exit");
    putkey("release unzipped?", "yes");
    write_file(folder / "_9999999.dbf", "");
    write_file(folder / "temp/work", "");
    // Expects the one dialog, exit code 1, no menu, screen or backup, and no table left open, even
    // though a backup is due on exit.
    const auto fails_with = [this](const QString& text) {
        dialogs.expect("TARNWICK3 unable to proceed\n" + text);
        EXPECT_EQ(run(), 1);
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_TRUE(open_tables().empty());
    };

    // The failures are added from the last step back to the first, and the earlier ones stay in
    // place. Each message therefore proves the order of the checks: trninfo.dbf, then
    // Trn2strt.txt, then the release, then the retrofit.
    program_hooks.process_unzipped_release = [] { return succeed("Done."); };
    program_hooks.tarnwick3_retrofit_mgr = [] { return fail("No retrofit."); };
    fails_with("No retrofit.");
    program_hooks.process_unzipped_release = [] { return fail("No release."); };
    fails_with("No release.");
    erase_file(folder / "Trn2strt.txt");
    fails_with(fmt("Tarnwk2 parameters %1 not found.", folder / "Trn2strt.txt"));
    erase_file(folder / "trninfo.dbf");
    fails_with(fmt("Tarnwick information %1 not found.", folder / "trninfo.dbf"));

    EXPECT_TRUE((folder / "_9999999.dbf").exists() && (folder / "temp/work").exists());
}

TEST_F(WholeRun, AFailingStartParameterReachesTheErrorTrap)
{
    write_file(folder / "Trn2strt.txt", "no_such_operation(1)");
    // Two dialogs are due in this order, first the failing line itself and then the abort notice.
    dialogs.expect("no_such_operation(1)");
    dialogs.expect("TARNWICK3 initializing abort notice.");
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(WholeRun, ASecondCopyChangesNothing)
{
    // A normal start changes this setting and makes the temp folder, so either step would show if
    // the second copy got that far.
    putkey("zip file directory", "");
    stop();
    erase_folder(folder / "temp");
    // Holds the lock until the test ends, as a running first copy would.
    const auto first_copy = file_system().open(folder / "mxs_twx.txt", OpenMode::update);
    ASSERT_TRUE(first_copy->try_lock(File::Lock::exclusive));
    const QByteArray settings = read_file(folder / "trninfo.dbf");

    dialogs.expect("TARNWICK3 may only be used by a single user at a time.");
    EXPECT_EQ(run(), 1);

    EXPECT_EQ(read_file(folder / "trninfo.dbf"), settings);
    EXPECT_FALSE((folder / "temp").exists());
}

TEST_F(WholeRun, ErasesOnlyRealWorkFiles)
{
    pub.pub_ref_tab.append({{"sol_file", "s1234567"}, {"phs_file", "H1234567"}});
    // Erased are names of a capital or an underscore and seven digits, along with what lies in
    // temp. A small first letter, six digits, the ending html or a place in a subfolder keeps a
    // file. So does being named in the table, where s1234567 covers S1234567.dbf whatever its
    // case, but not S1234567.txt.
    const QStringList erased{"_9999999.dbf", "A0000042.fpt", "S1234567.txt", "temp/work", "Z0000001.bat"};
    const QStringList kept{"20240115.zip", "a0000001.txt", "AA4ASPA8.bat", "A000004.dbf", "A0000042.html",
        "database/A0000001.dbf", "C6612345.dbf", "S1234567.dbf", "H1234567.cdx", "C1234567.dbf",
        "I1234567.FPT"};
    for (const QString& name : erased + kept)
        write_file(folder / name, "");

    EXPECT_EQ(run(), 0);

    for (const QString& name : erased + kept)
        EXPECT_EQ((folder / name).exists(), kept.contains(name)) << name.toStdString();
    // The temp folder is emptied but stays, and so does the lock file.
    EXPECT_TRUE((folder / "temp").is_folder() && (folder / "mxs_twx.txt").exists());
}

TEST_F(WholeRun, AQuitAmongTheStartParametersEndsTheRunInGoodOrder)
{
    pub.pub_ref_tab.append({{"sol_file", "s1234567"}});
    putkey("bkutyp_x01", "always on exit");
    // QUIT comes first, so the assignment after it must not take effect.
    write_file(folder / "Trn2strt.txt", "QUIT\npub_main_form = 'too far'");
    for (const char* name : {"_9999999.dbf", "S1234567.dbf", "temp/work"})
        write_file(folder / name, "");

    EXPECT_EQ(run(), 0);

    // The backup on exit still runs, here with 0 generations and the scope "complete", as this
    // test sets neither. No menu or screen comes before it.
    EXPECT_EQ(calls, QStringList({"backup 0 complete"}));
    EXPECT_EQ(pub.pub_main_form, "sol_form");
    EXPECT_FALSE((folder / "_9999999.dbf").exists() || (folder / "temp/work").exists());
    EXPECT_TRUE((folder / "S1234567.dbf").exists());
}

TEST_F(WholeRun, BacksUpWhenTheScheduleOrTheUserAsks)
{
    // Time is the test's own, since an age one second short of 8 hours must not pass the limit
    // while the run is going on.
    const TestClock clock;
    // An empty age means no earlier backup, which makes "every 24 hours" due at once. An empty
    // answer means that no question may be asked. A limit counts as reached at exactly its age: 8h
    // backs up, 8h - 1s does not.
    const struct {
        QString schedule;
        std::optional<std::chrono::seconds> age;
        QString request;
        std::optional<Answer> answer;
        bool backs_up;
    } cases[] = {
        {"", {}, "none", {}, false},
        {"on request only", 1s, "back it up", {}, true},
        {"always on exit", 1s, "none", {}, true},
        {"prompt on exit", {}, "none", Answer::no, false},
        {"prompt on exit", 1s, "none", Answer::yes, true},
        {"every 8 hours", 8h - 1s, "none", {}, false},
        {"every 8 hours", 8h, "none", {}, true},
        {"every 24 hours", 8h, "none", {}, false},
        {"every 24 hours", {}, "none", {}, true},
    };
    putkey("maxtwb_x01", "3");
    putkey("bkuscp_x01", "partial");
    for (const auto& exit : cases) {
        // Set while the main screen is open, because the schedule and the request have to be read
        // at exit, not at start.
        on_main_screen = [&] {
            putkey("bkutyp_x01", exit.schedule);
            pub.pub_bku_option = exit.request;
        };
        latest_backup.reset();
        if (exit.age)
            latest_backup = {"A0000001.twb", now().addSecs(-exit.age->count())};
        if (exit.answer)
            dialogs.expect("Backup now?", *exit.answer);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(calls.contains("backup 3 partial"), exit.backs_up) << exit.schedule.toStdString();
    }
}

TEST_F(WholeRun, AFailedBackupIsShownAndACancelledOneIsNot)
{
    putkey("bkutyp_x01", "always on exit");
    write_file(folder / "_9999999.dbf", "");
    program_hooks.back_up = [](int, const QString&) { return fail("Disk full."); };
    dialogs.expect("TARNWICK3 unable to proceed\nDisk full.");
    EXPECT_EQ(run(), 1);
    // A failed backup leaves the work files where they are.
    EXPECT_TRUE((folder / "_9999999.dbf").exists());

    // back_up still fails here, so exit code 0 shows that cancelling ends the matter before it is
    // called. No dialog is expected, and the work files are cleared away.
    program_hooks.bkuscp_to_bkuscp = [](const QString&) { return fail("BackUp cancelled."); };
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE((folder / "_9999999.dbf").exists());
}

} // namespace
} // namespace tw::test
