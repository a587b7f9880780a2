/*
 * Covers what setup leaves in a program folder: delivered tables and files, settings, and the data
 * already there. The folder tests stop the running program, read its files or set it up again from
 * outside, and restart it where the result is to be read through the program; the others need no
 * running program.
 */
#include "core/decode_table.h"
#include "platform/base/files.h"
#include "setup/delivered_files.h"
#include "setup/program_folder_setup.h"
#include "support/locations.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

using SetUpFolder = ProgramFolder;

TEST_F(SetUpFolder, DeliversFilesThatOtherReadersUnderstand)
{
    stop();
    // The script joins file names straight onto its argument, so the folder's text must end in a
    // separator.
    const QString report = python(R"(
import dbfread, zipfile
folder = sys.argv[1]
codes = {(row['ELENAM_E06'], row['DECODE_E08']) for row in dbfread.DBF(folder + 'dec_tab.dbf')}
print({('371', 'PS'), ('91', 'U'), ('355', 'LB')} <= codes)
print([name for name in dbfread.DBF(folder + 'notices.dbf').field_names if name.endswith('CBA')])
print({row['INFO_TYPE']: row['INFO_VALUE'] for row in dbfread.DBF(folder + 'trninfo.dbf')}['table sub_directory'])
print(zipfile.ZipFile(folder + 'test.zip').read('test.txt').decode()))",
        {folder.path().text()});
    EXPECT_EQ(report, "True\n['A17NAM_CBA']\ndatabase\ntest.txt\n");
}

TEST_F(SetUpFolder, RunAgainStoresSettingsAndKeepsTheData)
{
    // Leaves a trace in each place that a second setup could overwrite: a key, two tables and the
    // start file.
    putkey("coname_x01", "Ours");
    pub.pub_ref_tab.append({{"ref_no", "1-a"}});
    pub.pub_dec_tab.append({{"elenam_e06", "1"}});
    write_file(folder / "Trn2strt.txt", "pub_qta_vis = .F.");
    stop();

    ASSERT_TRUE(set_up_program_folder(folder.path(), {{"tarnwick_ftp_password", "s3cret"}}));

    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("tarnwick_ftp_password"), "s3cret");
    // The key reads back in clear through getkey(), but the stored file must not show it.
    EXPECT_FALSE(read_file(folder / "trninfo.dbf").contains("s3cret"));
    EXPECT_EQ(getkey("coname_x01"), "Ours");
    EXPECT_EQ(pub.pub_ref_tab.count(), 1);
    EXPECT_EQ(decode_list("1").count(), 1);
    EXPECT_FALSE(pub.pub_qta_vis);
}

TEST(SettingsFile, ReadsPairsAndNamesABadLineWithoutShowingIt)
{
    const TempFolder folder;
    const Path file = folder / "settings";
    // The byte order mark, comment and blank line are skipped, blanks around name and value are
    // trimmed, and the first '=' divides, so the value is '/a=b'.
    write_file(file, "\xEF\xBB\xBF# addresses\r\n\r\nzip file directory = /a=b \r\nempty=\n");
    const auto settings = read_settings_file(file);
    ASSERT_TRUE(settings);
    EXPECT_THAT(*settings,
        testing::ElementsAre(
            testing::FieldsAre("zip file directory", "/a=b"), testing::FieldsAre("empty", "")));

    write_file(file, "a=b\nlgpass_x01 s3cret\n");
    // The message gives the line's number but not its text, which may hold a password.
    EXPECT_EQ(read_settings_file(file).text(), fmt("Line 2 of %1 is not of the form name=value.", file));
    EXPECT_FALSE(read_settings_file(folder / "missing"));
}

TEST(DeliveredFiles, ReplaceOlderCopiesAndLeaveTheRest)
{
    EXPECT_EQ(list_folder(delivered_files_folder()).size(), list_folder(source_folder() / "share").size());

    const TempFolder source, target;
    file_system().make_folder(source / "pages");
    write_file(source / "pages/a.htm", "old");
    copy_delivered_files(source.path(), target.path());
    write_file(source / "pages/a.htm", "new");
    // own.htm has no counterpart in the source, so the second copy must leave it.
    write_file(target / "pages/own.htm", "");
    copy_delivered_files(source.path(), target.path());

    EXPECT_EQ(read_file(target / "pages/a.htm"), "new");
    EXPECT_TRUE((target / "pages/own.htm").exists());
}

} // namespace
} // namespace tw::test
