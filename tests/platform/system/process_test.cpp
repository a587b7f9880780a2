/*
 * Checks how command lines are split and quoted, how programs are run and how batch files are
 * carried out, using real programs such as sh and echo. A run comes back as a ProgramRun with an
 * end and a status, while an unusable argument or folder raises an error. Several tests pass a
 * temporary folder as the place to run in, and look there for the files that a program or batch
 * file made or spared.
 */
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "platform/system/batch_file.h"
#include "platform/system/command_line.h"
#include "platform/system/machine.h"
#include "support/testing.h"

namespace tw::test {

using namespace std::chrono_literals;
using End = ProgramRun::End;

TEST(CommandLine, SplitsAtBlanksOutsideQuotes)
{
    // A backslash does not escape the quote after it, so the quoted part closes there and the
    // folder keeps its last backslash. Empty quotes still make a word, and $HOME;* is not
    // expanded.
    EXPECT_EQ(split_command_line(R"( tool  x -o"C:\a b\" "" $HOME;*)"),
        (QStringList{"tool", "x", R"(-oC:\a b\)", "", "$HOME;*"}));
}

TEST(CommandLine, AQuotedTextStaysOneWord)
{
    for (const QString text : {"", "a b", R"(p@s:w/"d)", R"(")", R"(" x "" \)"})
        EXPECT_EQ(
            split_command_line("tool " + quote_argument(text) + " end"), (QStringList{"tool", text, "end"}));
    EXPECT_EQ(error_of([] { quote_argument("a\nDEL b"); }), ErrorNumber::bad_argument);
}

TEST(Process, ReportsHowTheProgramEnded)
{
    EXPECT_TRUE(run_program({"true"}).succeeded());
    EXPECT_EQ(run_program({"sh", "-c", "exit 7"}).status, 7);
    // A program ended by a signal reports 128 plus the signal's number: 128 + 9 = 137.
    EXPECT_EQ(run_program({"sh", "-c", "kill -9 $$"}).status, 137);

    const ProgramRun missing = run_program({"no-such-program"});
    EXPECT_EQ(missing.end, End::not_started);
    // 2 is ENOENT, no such file.
    EXPECT_EQ(missing.status, 2);
}

TEST(Process, OneThatOverrunsGoesOnRunning)
{
    const TempFolder folder;
    // With no time allowed, the call returns while the shell still sleeps. The next run can
    // succeed only if the first one lives on to create the file.
    EXPECT_EQ(run_program({"sh", "-c", "sleep 0.1; touch late"}, {.limit = 0s, .folder = folder.path()}).end,
        End::timed_out);
    EXPECT_TRUE(run_program({"sh", "-c", "until [ -e late ]; do sleep 0.05; done"}, {20s, folder.path()})
                    .succeeded());
}

TEST(Process, TheWaitShowsTheProgressThatAProgramOfOursTells)
{
    QStringList texts;
    Waiting::set_observer([&](const QString& text) { texts << text; });
    const Waiting sending("Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121.");
    const QString script = R"(test "$TARNWICK_PROGRESS_FD" = 3 || exit 9
        echo 1024 4096 >&3; sleep 0.2; echo 4096 4096 >&3; sleep 0.2)";
    EXPECT_TRUE(run_program({"sh", "-c", script}).succeeded());
    // The observer refers to texts, so it is taken away before that list is destroyed.
    Waiting::set_observer({});
    EXPECT_THAT(texts,
        testing::IsSupersetOf({
            "Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121. 1,024 of 4,096 bytes.",
            "Sending a1-1ABC2.twz to the upload host 127.0.0.1:2121. 4,096 of 4,096 bytes.",
        }));
    // Nothing else of ours reaches the program.
    EXPECT_TRUE(run_program({"sh", "-c", "test ! -e /proc/self/fd/4"}).succeeded());
}

TEST(BatchFile, WalksDriveCAndFindsTheProgramThere)
{
    const TempFolder folder;
    const Path tools = on_this_machine(R"(C:\Program Files\Tools\)");
    file_system().make_folder(tools);
    link_program(find_on_search_path("echo"), tools / "SAY.EXE");
    write_file(tools / "old.txt", "old");
    // Folder names match in any case and may hold an unquoted blank. The > in REM and inside
    // quotes redirects nothing, say finds SAY.EXE in the current folder, and EXIT ends the run
    // before false could fail it.
    write_file(folder / "run.bat",
        "C:\r\nCD ..\r\nCD ..\r\ncd program files\r\nCD Tools\r\nREM a > b\r\nDEL old.txt\r\n"
        "say \"a > b\" $HOME > \"said it.txt\"\r\nPAUSE\r\nEXIT\r\nfalse\r\n");

    EXPECT_TRUE(run_batch_file(folder / "run.bat").succeeded());
    EXPECT_EQ(read_file(tools / "said it.txt"), "a > b $HOME\n");
    EXPECT_FALSE((tools / "old.txt").exists());
}

TEST(BatchFile, StopsAtTheFirstFailure)
{
    const TempFolder folder;
    write_file(folder / "kept.txt", "");
    write_file(folder / "command.bat", "false\nDEL kept.txt");
    write_file(folder / "folder.bat", "CD nowhere\nDEL kept.txt");

    // The status of false becomes that of the run, whereas a CD that fails raises an error.
    EXPECT_EQ(run_batch_file(folder / "command.bat", {.folder = folder.path()}).status, 1);
    EXPECT_EQ(error_of([&] { run_batch_file(folder / "folder.bat", {.folder = folder.path()}); }),
        ErrorNumber::file_missing);
    EXPECT_TRUE((folder / "kept.txt").exists());
}

} // namespace tw::test
