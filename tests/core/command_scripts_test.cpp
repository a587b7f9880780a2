/*
 * Runs small command scripts through process_cmd_filename and compares the completion, the printed
 * lines and the trap flag with what each script should leave. The fixture writes scripts into a
 * temporary folder, collects what the interpreter prints, and selects a cursor with n = 1, 2, 3
 * for SCAN to walk. The interpreter and pub are global, so a test has to leave them as it found
 * them. The last test needs no script and checks the error log.
 */
#include "core/command_scripts.h"
#include "core/interpreter.h"
#include "core/logging.h"
#include "core/pub.h"
#include "platform/base/files.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"

#include <QDir>

namespace tw::test {
namespace {

class CommandScripts : public testing::Test {
protected:
    CommandScripts()
    {
        reset_interpreter();
        interpreter().print = [this](const QString& line) { printed << line; };
        interpreter().operations.add("report", [](int code, QString text) { return Completion(code, text); });
        interpreter().selected = Table::cursor({column::integer("n")});
        for (const int n : {1, 2, 3})
            interpreter().selected.append({{"n", n}});
    }
    // The print hook captures this fixture, so the interpreter must drop it before the fixture is
    // gone.
    ~CommandScripts() override { reset_interpreter(); }

    Path script(const QString& name, QString lines)
    {
        // Stores the lines with CR LF. The text is taken by value because replace changes it in
        // place.
        write_file(folder / name, lines.replace("\n", "\r\n").toLatin1());
        return folder / name;
    }

    TempFolder folder;
    QStringList printed;
};

TEST_F(CommandScripts, RunToTheirEndOrTheirFirstFailure)
{
    script("raises.tws", "? 'nested'\npub_trap_error_flag = .T.");
    script("reports.tws", "report(2, 'Nested.')");
    const QString quiet = "process_cmd_filename started.";
    // A raised flag lets one failure pass: `bad` is skipped, `worse` then ends the script. A flag
    // raised in raises.tws does not reach its caller, whose own `bad` still fails. A nonzero
    // completion from report stops nothing, and the last one becomes the script's result. The
    // padded case has no line break: 1023 characters are run as one line and the rest as the next.
    const struct {
        QString lines;
        int code;
        QString text;
        QString output;
    } cases[] = {
        {"* only a comment\n", 0, "", ""},
        {"? 1\n? nosuch\n? 3", 1, "Variable 'nosuch' is not found. ? nosuch aborted.", "1"},
        {"report(1, 'First.')\n? pub_comp(1,2)\nreport(5, 'Last.')", 5, "Last.", "First."},
        {"pub_trap_error_flag = .T.\n? 1\nbad\n? 2\nworse", 1, "Unrecognized statement. worse aborted.",
            "1 2"},
        {"report(0, 'Done.')\npub_trap_error_flag = .T.\nbad\n? pub_comp(1,1)", 0, "Done.", "14"},
        {"scan FOR n <> 2\n\t? n\n  * twice\n  ? -n\n\tEndScan", 0, "", "1 -1 3 -3"},
        {"pub_trap_error_flag = .T.\nSCAN \n? n\n  bad\nENDSCAN\n? 9", 1, "bad aborted.", "1"},
        {"SCAN FOR nosuch \n? n\nENDSCAN", 1, "SCAN FOR nosuch aborted.", ""},
        {"SCAN ALL\n? n\n ENDSCAN", 1, "SCAN without ENDSCAN.", ""},
        {"SCAN\nENDSCAN", 1, "Unrecognized statement. SCAN aborted.", ""},
        {"RECURSE  RAISES.tws \nbad", 1, "Unrecognized statement. bad aborted.", "nested"},
        {"recurse reports.tws\n? 1", 2, "Nested.", ""},
        {"RECURSE none.tws", 1, fmt("Recurse file '%1' not found.", folder / "none.tws"), ""},
        {"RECURSE main.tws", 1, fmt("Recurse file '%1' is nested too deeply.", folder / "main.tws"), ""},
        {pad_right("? 1", 1023) + "? pub_cmd_folder", 0, quiet, "1 " + folder.path().text()},
        {"put('lgpass_x01', 'secret')", 1, "Operation 'put' is not found. put('lgpass_x01', ***) aborted.",
            ""},
        {"bad('UID=a;PWD=secret;')", 1, "Operation 'bad' is not found. bad('UID=a;PWD=***;') aborted.", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.lines.toStdString());
        EXPECT_THAT(process_cmd_filename(script("main.tws", test.lines)), completes(test.code, test.text));
        // Taking the lines out also empties the list for the next case.
        EXPECT_EQ(std::exchange(printed, {}).join(' '), test.output);
        EXPECT_FALSE(pub.pub_trap_error_flag);
    }
}

TEST_F(CommandScripts, TheCallersFlagToleratesNothing)
{
    EXPECT_FALSE(or_failure([&] { return process_cmd_filename(script("main.tws", "bad\n? 1")); }));
    // An empty list shows that `bad` ended the script before `? 1` could print.
    EXPECT_EQ(printed, QStringList());
}

TEST_F(CommandScripts, QuitEndsEveryRunningScript)
{
    // Of three rows only the first is printed: QUIT leaves the scan, the rest of this script and
    // the rest of its caller, and still counts as success.
    script("inner.tws", "SCAN ALL\n? n\nQUIT\nENDSCAN\n? 'inner'");
    EXPECT_TRUE(process_cmd_filename(script("main.tws", "RECURSE inner.tws\n? 'outer'")));
    EXPECT_EQ(printed, QStringList("1"));
}

TEST_F(CommandScripts, DisplayLeavesTheCompletionRecordAlone)
{
    QStringList shown;
    const StatusSink form = [&](int, const QString& line) {
        shown << line;
        // Writes a completion note of its own in the middle of the run, which must not replace the
        // 3 that the script reports.
        note_started("display_comp_form");
    };
    EXPECT_THAT(process_cmd_filename(script("main.tws", "\treport(3, 'Kept.')\nx = 1"), true, form),
        completes(3, "Kept."));
    EXPECT_EQ(shown, QStringList({"\treport(3, 'Kept.')", "x = 1"}));
}

TEST_F(CommandScripts, APickedScriptRunsOnTheDesktop)
{
    pub.pub_desktop = folder.path();
    const QString start = QDir::currentPath();
    const Path once = script("once.txt", "ERASE 'leftover.txt'");
    script("leftover.txt", "");
    QStringList shown;
    const StatusSink form = [&](int code, const QString& text) { shown << fmt("%1 %2", code, text); };

    ScriptedDialogs dialogs;
    // Three rounds: nothing picked, a first run that erases leftover.txt from the desktop folder,
    // and a second run that fails because the file is gone.
    for (const std::optional<Path>& picked : {std::optional<Path>(), {once}, {once}}) {
        dialogs.expect_picker(picked);
        static_cast<void>(tws_script_function(form, false));
    }
    EXPECT_EQ(shown,
        QStringList({"1 Script file not found.", fmt("0 Script '%1' completed successfully.", once),
            "1 File 'leftover.txt' does not exist. ERASE 'leftover.txt' aborted."}));
    // The script ran in the desktop folder, so the working folder has to be put back even after a
    // failure.
    EXPECT_EQ(QDir::currentPath(), start);
}

TEST(Logging, WritesOnlyToAnOpenErrorLog)
{
    const TempFolder folder;
    const TestClock clock;
    const int handle = open_txt_log(folder / "errors.txt");

    // pub holds no log handle yet, so this message must not turn up in the exact comparison below.
    add_errlogs_message("Unheard.");
    pub.pub_errlog_handle = handle;
    add_errlogs_message("Heard.", "open_table");
    EXPECT_EQ(read_file(folder / "errors.txt"), "03/10/2026 09:30:00 AM Heard.\r\n");
    EXPECT_EQ(pub.pub_comp.text, "add_errlogs_message started.");
    pub = {};
}

} // namespace
} // namespace tw::test
