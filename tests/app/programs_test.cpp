#include "platform/base/files.h"
#include "support/locations.h"
#include "support/testing.h"

#include <QProcess>

namespace tw::test {
namespace {

/// The real programs, each in a process of its own.
class Programs : public testing::Test {
protected:
    Programs() { EXPECT_EQ(set_up(), 0); }

    int set_up(const QStringList& options = {})
    {
        QProcess setup;
        setup.start(built_program("tarnwick-setup").text(), QStringList{folder.text()} + options);
        setup.waitForFinished();
        complaint = QString::fromUtf8(setup.readAllStandardError());
        return setup.exitCode();
    }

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
    ASSERT_EQ(printed.size(), 5);
    EXPECT_TRUE(printed[0].endsWith(".twb") && printed[1].endsWith(".twb") && printed[0] != printed[1]);
    EXPECT_EQ(printed.mid(2), QStringList({"0", "both", ""}));
    EXPECT_EQ(list_folder(folder / "bku_twx").size(), 2);
}

TEST_F(Programs, HoldTheFolderUntilTheyAreKilled)
{
    QProcess first;
    start(first, "putkey('kept', 'yes')\n? 'ready'\nrun_application('sleep 20')\n");
    ASSERT_TRUE(first.waitForReadyRead());

    EXPECT_EQ(set_up(), 1);
    EXPECT_THAT(complaint, contains("is in use."));

    first.kill();
    first.waitForFinished();
    EXPECT_EQ(printed_by("? getkey('kept')\nQUIT"), "yes\n");
}

} // namespace
} // namespace tw::test
