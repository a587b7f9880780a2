/*
 * Runs the built setup and main programs as separate processes and judges them by their output,
 * exit status and the files they leave. The fixture installs a program folder below a temporary
 * parent; a test then hands the program a script through the start parameter file and reads what
 * it prints. Two of the tests kill the program midway and start it again on the same folder, so
 * they check the state that survived on disk.
 */
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/process.h"
#include "support/locations.h"
#include "support/testing.h"

#include <QFile>
#include <QProcess>

namespace tw::test {
namespace {

/// The real programs, each in a process of its own.
class Programs : public testing::Test {
protected:
    Programs() { EXPECT_EQ(set_up(), 0); }

    // Also run again on a folder that is already installed; each call replaces complaint with that
    // run's standard error.
    int set_up(const QStringList& options = {})
    {
        QProcess setup;
        setup.start(built_program("tarnwick-setup").text(), QStringList{folder.text()} + options);
        setup.waitForFinished();
        complaint = QString::fromUtf8(setup.readAllStandardError());
        return setup.exitCode();
    }

    // Returns without waiting, so that a test can act while the program runs.
    void start(QProcess& program, QByteArrayView start_parameters)
    {
        replace_file(folder / "Trn2strt.txt", start_parameters);
        program.setWorkingDirectory(folder.text());
        program.start(built_program("tarnwick").text(), {});
    }

    QByteArray printed_by(QByteArrayView start_parameters)
    {
        QProcess program;
        start(program, start_parameters);
        EXPECT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return program.readAllStandardOutput();
    }

    TempFolder parent;
    Path folder = parent / "program folder";
    QString complaint;
};

TEST_F(Programs, RunTheStartParametersWithTheInstalledSettings)
{
    write_file(parent / "settings", "lgpass_x01=s3cret\n");
    ASSERT_EQ(set_up({"--settings", (parent / "settings").text()}), 0);
    EXPECT_EQ(printed_by("? getkey(\"table sub_directory\")\n? getkey('lgpass_x01')\nQUIT\n? 'too far'\n"),
        "database\ns3cret\n");
}

TEST_F(Programs, BackUpTwiceFromTheStartParametersAndEndInGoodOrder)
{
    const QStringList printed =
        QString::fromUtf8(printed_by("? twx_backup_function(0, 'complete')\n"
                                     "? twx_backup_function(0, 'complete')\n? pub_comp(1,1)\n"
                                     "putkey('after', 'both')\n? getkey('after')\nQUIT\n"))
            .split('\n');
    // Four lines are printed, since putkey has no question mark before it, and the split adds an
    // empty fifth after the last line break.
    ASSERT_EQ(printed.size(), 5);
    EXPECT_TRUE(printed[0].endsWith(".twb") && printed[1].endsWith(".twb") && printed[0] != printed[1]);
    EXPECT_EQ(printed.mid(2), QStringList({"0", "both", ""}));
    EXPECT_EQ(list_folder(folder / "bku_twx").size(), 2);
}

TEST_F(Programs, ClearAwayABackupThatWasKilledAtTheNextStart)
{
    // The compressor kills the program when the list table, the last member, is in the archive.
    link_program(built_program("tarnwick-tool"), parent / "pkzip.exe");
    const Path compressor = folder / "pkzip.exe";
    erase_file(compressor);
    // The real tool runs first and the kill follows, so the member is already stored. $PPID is the
    // program only if it starts this script directly.
    write_file(compressor,
        fmt("#!/bin/sh\n'%1' \"$@\"\ncase \"$3\" in *twx3bkup.dbf) kill -9 $PPID;; esac\n",
            parent / "pkzip.exe")
            .toUtf8());
    QFile::setPermissions(compressor.text(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess killed;
    start(killed, "? twx_backup_function(0, 'complete')\n");
    EXPECT_TRUE(killed.waitForFinished());
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    const auto backup_folder = [this] {
        QStringList names;
        for (const FolderEntry& entry : list_folder(folder / "bku_twx"))
            names << entry.path.name();
        return names;
    };
    ASSERT_EQ(backup_folder().size(), 1);
    ASSERT_TRUE(backup_folder().first().endsWith(".twb.unfinished"));
    ASSERT_TRUE((folder / "twx3bkup.dbf").exists());

    // The bare line break means that no backup is named: the unfinished one does not count.
    EXPECT_EQ(printed_by("? get_latest_backup()\nQUIT\n"), "\n");
    EXPECT_TRUE(backup_folder().isEmpty());
    EXPECT_FALSE((folder / "twx3bkup.dbf").exists());
}

TEST_F(Programs, HoldTheFolderUntilTheyAreKilled)
{
    QProcess first;
    // The text 'ready' shows that putkey has run, and the sleep keeps the program alive while
    // setup is tried.
    start(first, "putkey('kept', 'yes')\n? 'ready'\nrun_application('sleep 20')\n");
    ASSERT_TRUE(first.waitForReadyRead());

    EXPECT_EQ(set_up(), 1);
    EXPECT_THAT(complaint, contains("is in use."));

    first.kill();
    first.waitForFinished();
    // The value outlives the kill, so putkey does not need an orderly exit to store it.
    EXPECT_EQ(printed_by("? getkey('kept')\nQUIT"), "yes\n");
}

} // namespace
} // namespace tw::test
