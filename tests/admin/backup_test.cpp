/*
 * Runs backups and restores against a real program folder and checks what comes back, what is left
 * lying about and what the user is told. The fixture writes one word into five places, and the
 * tests tell old data from new by it: they back up under "kept", overwrite with another word,
 * restore, and look for the word that must stand there. Most go through helpers that start the
 * program again after each backup or restore. Tests that need to see the state before that restart
 * call the backup or restore function directly.
 */
#include "admin/backup.h"
#include "admin/backup_archives.h"
#include "admin/restore.h"
#include "contracts/contract_database.h"
#include "core/interpreter.h"
#include "core/run.h"
#include "core/start_up.h"
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "platform/system/process.h"
#include "setup/program_folder_setup.h"
#include "support/faulty_file_system.h"
#include "support/locations.h"
#include "support/program/program_folder.h"
#include "support/program/sample_notices.h"
#include "transfer/compression.h"

#include <QDir>
#include <QFile>

namespace tw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// A program folder that holds one notice with an item, one contract and one quote, all marked
// "kept" before a test begins.
class Backups : public ProgramFolder {
protected:
    // The rows have to be there before the marking, because mark_everything changes the first row
    // of the contract and quote tables and adds none.
    Backups()
    {
        add_notice({.items = {{{"desc", "GASKET"}}}});
        stored_table(ContractTable::k01).append({{"idnk01_k01", 1}});
        pub.pub_qtb_tab.append({{"idnqtb_qtb", 1}});
        mark_everything("kept");
    }

    // The path is taken from pub_ref_tab at each call, so after a restart the table belongs to the
    // program as it now runs.
    static Table items() { return Table::open(NoticeFiles(pub.pub_ref_tab).items); }

    /// Writes the word into a contract, a quote, a notice, its item and a long setting.
    static void mark_everything(const QString& word)
    {
        stored_table(ContractTable::k01).rows().first()->set("po_no_k01", word);
        pub.pub_qtb_tab.rows().first()->set("gennte_qtb", word);
        pub.pub_ref_tab.rows().first()->set("ref_no", word);
        items().set("desc", word);
        // The word is repeated to make the value long: "kept" gives 4 * 75 = 300 characters. A
        // restore that brings back the settings table without its memo file is found out by this
        // value.
        putkey("long setting", word.repeated(75));
    }

    // The counterpart of mark_everything. It checks the same five places, so a place added to one
    // must be added to the other.
    static void expect_everything(const QString& word)
    {
        EXPECT_EQ(stored_table(ContractTable::k01).with_key("po_no_k01", word).count(), 1);
        EXPECT_EQ(pub.pub_qtb_tab.rows().first()->text("gennte_qtb"), word);
        EXPECT_TRUE(find_notice(word));
        EXPECT_EQ(items().text("desc"), word);
        EXPECT_EQ(getkey("long setting"), word.repeated(75));
    }

    /// The program has started again afterwards.
    Result<Path> try_backup(int generations = 0, const QString& scope = "complete")
    {
        Result<Path> archive = twx_backup_function(generations, scope);
        // Looked for before the restart, so that the backup itself must have erased its list. This
        // holds for a failed backup too, as the result is not examined here.
        EXPECT_FALSE((folder / backup_list_name).exists());
        EXPECT_TRUE(restart());
        return archive;
    }

    // For backups that must succeed. A failure is recorded with its text, but the test goes on
    // with an empty path, since an ASSERT cannot be used in a function that returns a value.
    Path back_up(int generations = 0, const QString& scope = "complete")
    {
        const Result<Path> archive = try_backup(generations, scope);
        EXPECT_TRUE(archive) << archive.text().toStdString();
        return archive.value_or({});
    }

    // The restart must succeed after a failed restore as well, so a refused archive has to leave a
    // folder that the program can start from.
    Completion restore(const Path& archive)
    {
        const Completion restored = twx_restore_function(archive);
        EXPECT_TRUE(restart());
        return restored;
    }

    // The names keep the order of list_folder, and the tests compare them in that order.
    static QStringList backup_folder()
    {
        QStringList names;
        for (const FolderEntry& entry : list_folder(pub.pub_twx_bku_folder))
            names << entry.path.name();
        return names;
    }

    // The names are those that backup_contents gives, relative to the program folder, such as
    // "twk_db1/k06_tab.dbf". The members of the ZIP file itself carry the full path.
    static QStringList files_in(const Path& archive)
    {
        QStringList names;
        for (const ZipMember& member : backup_contents(archive).files)
            names << member.name;
        return names;
    }

    /// The script finds the archive in $2, the item in $3 and the real compressor in $PKZIP.
    void replace_compressor(const QString& script)
    {
        // The real compressor goes into `tools`, because the script takes over its name in the
        // program folder and may still have to call it.
        link_program(built_program("tarnwick-tool"), tools / "pkzip.exe");
        const Path compressor = folder / "pkzip.exe";
        replace_file(compressor, fmt("#!/bin/sh\nPKZIP='%1'\n%2\n", tools / "pkzip.exe", script).toUtf8());
        // setPermissions replaces the whole set, so reading and writing are named along with the
        // right to execute, which a newly written script needs.
        QFile::setPermissions(compressor.text(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Lies outside the program folder, so it can hold moved or damaged archives and stand for a
    // place that a backup does not reach.
    TempFolder tools;
};

// One archive is restored once per compression tool. The data is marked "lost" before each round,
// so a restore that does nothing cannot pass on the result of the round before.
TEST_F(Backups, BringEverythingBackWithEachTool)
{
    const Path archive = back_up();
    for (const QString& tool : zip_sw_choices() + QStringList{""}) {
        SCOPED_TRACE(tool.toStdString());
        mark_everything("lost");
        // Set in every round, because the restore brings the settings back as they were at the
        // backup, this one included.
        putkey("zip_sw", tool);
        EXPECT_THAT(restore(archive), completes(0, fmt("Restore of %1 has completed.", archive)));
        expect_everything("kept");
        EXPECT_FALSE((folder / backup_list_name).exists());
        EXPECT_FALSE((folder / "temp/restore").exists());
    }
}

TEST_F(Backups, AreReadByOtherProgramsAndEndInTheirList)
{
    const Result<Path> archive = try_backup();
    // Reads the archive with Python's own ZIP and DBF modules. testzip gives None when all
    // checksums agree, and the slash is put back because ZIP member names have none in front. The
    // four results are joined by '|': checksum result, last member, number of rows in the list,
    // and the first row's folder and file name.
    const QStringList read = python(R"(
import sys, zipfile, dbfread
archive = zipfile.ZipFile(sys.argv[1])
last = archive.namelist()[-1]
rows = list(dbfread.DBF(archive.extract(last, sys.argv[2])))
print(archive.testzip(), '/' + last, len(rows), rows[0]['FOLDER_A10'] + rows[0]['FILNAM_A10'], sep='|', end='')
)",
        {archive->text(), tools.path().text()})
                                 .split('|');
    ASSERT_THAT(read,
        ElementsAre(
            "None", (folder / backup_list_name).text(), testing::_, upper((folder / "notices.cdx").text())));
    EXPECT_EQ(archive.text(), fmt("%1 Tarnwick3 file sets backed up to %2", read[2], *archive));
}

TEST_F(Backups, RestoreIntoAnotherFolderAndLeaveStrayMembersOut)
{
    const Path archive = tools / "moved.twb";
    replace_with_copy(back_up(), archive);
    // The added member names a file outside the program folder. mid(1) drops the leading slash, as
    // in the names of the other members.
    add_to_zip(archive, {{folder / "Trn2strt.txt", (tools / "stray.txt").text().mid(1)}});
    mark_everything("left");
    stop();

    const TempFolder elsewhere;
    const Path other = elsewhere / QString::fromUtf8("Łódź database");
    ASSERT_TRUE(set_up_program_folder(other));
    // Called while no program is running: the first one was stopped above, and the next starts in
    // the new folder only afterwards.
    ASSERT_TRUE(twx_restore_function(archive));
    ASSERT_TRUE(take_program_folder() && start_up());
    expect_everything("kept");
    EXPECT_FALSE((tools / "stray.txt").exists());
    // The new folder's own name contains "database" too, so this fails both when a partial backup
    // takes that subfolder and when a name carries the path of the program folder.
    EXPECT_THAT(files_in(*twx_backup_function(0, "partial")), Not(Contains(contains("database"))));

    // Goes back to the first folder, which must still hold "left": the restore wrote to the new
    // folder and not to the one the archive came from.
    ASSERT_TRUE(restart());
    expect_everything("left");
}

TEST_F(Backups, FollowTheScopeAndTheSettingsThatNameTables)
{
    for (const char* name :
        {"mine/a.dbf", "temp/qt1.dbf", "temp/qt1.txt", ".hidden/qt2.dbf", "other/notices.dbf"}) {
        // The files are placed so that folder, extension or a hidden folder decides: temp/qt1.dbf
        // belongs to a partial backup, while temp/qt1.txt and .hidden/qt2.dbf do not.
        file_system().make_folder((folder / name).folder());
        write_file(folder / name, "x");
    }
    notices(folder / "bids.dbf").close();
    putkey("active notice filename", "bids.dbf");
    putkey("table sub_directory", "mine");

    const QStringList partial = files_in(back_up(0, "partial"));
    EXPECT_THAT(partial,
        IsSupersetOf(
            {"bids.dbf", "bids.cdx", "trninfo.fpt", "qtb_tab.fpt", "temp/qt1.dbf", "twk_db1/k06_tab.dbf"}));
    for (const char* piece : {"mine/", "database/", "qt1.txt", "qt2", "other/"})
        EXPECT_THAT(partial, Not(Contains(contains(piece))));
    EXPECT_THAT(files_in(back_up()), Contains("mine/a.dbf"));

    putkey("table sub_directory", "");
    write_file(folder / "s1.dbf", "x");
    const QStringList flat = files_in(back_up());
    EXPECT_THAT(flat, Contains("s1.dbf"));
    // The list comes last in the archive, so its presence shows that the files before it were
    // packed.
    EXPECT_EQ(flat.last(), backup_list_name);

    ASSERT_TRUE(QFile::link((folder / "mine").text(), (folder / "linked").text()));
    putkey("table sub_directory", "linked");
    EXPECT_THAT(files_in(back_up()), Contains("linked/a.dbf"));
}

TEST_F(Backups, TakeTablesThatAreReachedThroughLinks)
{
    // The content is no table, so the file must be taken for its name and place without being
    // opened as one.
    write_file(tools / "a.dbf", "linked table");
    ASSERT_TRUE(QFile::link((tools / "a.dbf").text(), (folder / "database/a.dbf").text()));
    ASSERT_TRUE(QFile::link(tools.path().text(), (folder / "linked").text()));
    notices(tools / "bids.dbf").close();
    putkey("active notice filename", "linked/bids.dbf");
    // The names are those of the links within the program folder, not of the files they lead to.
    EXPECT_THAT(files_in(back_up()), IsSupersetOf({"database/a.dbf", "linked/bids.dbf", "linked/bids.cdx"}));
}

TEST_F(Backups, SayWhichTablesLieOutsideTheProgramFolderAndEraseNothing)
{
    const Path whole = back_up();
    // Gives a path that climbs out of the program folder, as a setting may.
    const auto from_here = [&](const Path& path) {
        return QDir(folder.path().text()).relativeFilePath(path.text());
    };

    putkey("table sub_directory", from_here(tools.path()));
    EXPECT_THAT(try_backup(1).text(), contains("*.* to "));
    // One generation was asked for, yet the older archive stays beside the new one, because the
    // new one lacks the outside tables.
    EXPECT_THAT(backup_folder(), ElementsAre(whole.name(), testing::_));
    // A partial backup leaves the table folder out, so the setting that points outside does not
    // disturb it.
    EXPECT_TRUE(try_backup(0, "partial"));

    notices(tools / "bids.dbf").close();
    putkey("active notice filename", from_here(tools / "bids.dbf"));
    const Result<Path> partial = try_backup(1, "partial");
    EXPECT_FALSE(partial);
    EXPECT_THAT(partial.text(), contains("bids.dbf to "));
    EXPECT_TRUE(whole.exists());
}

TEST_F(Backups, KeepTheNewestGenerationsAndNeverReuseAName)
{
    const Path first = back_up();
    const Path second = back_up();
    // Puts the settings back to the time of the first backup. The third must still get a name of
    // its own that sorts after the second.
    ASSERT_TRUE(restore(first));
    const Path third = back_up();
    EXPECT_THAT(backup_folder(), ElementsAre(first.name(), second.name(), third.name()));

    // Not a real archive, so it takes up none of the three generations and is cleared away. Of the
    // four real ones the first goes, and the new one counts among the three.
    write_file(pub.pub_twx_bku_folder / "Z0000000.twb", "cut short");
    const Path fourth = back_up(3);
    EXPECT_THAT(backup_folder(), ElementsAre(second.name(), third.name(), fourth.name()));
}

TEST_F(Backups, CostNoOlderArchiveWhenTheCompressorFailsAndSayWhy)
{
    const Path good = back_up();
    const QString lost = "The archive does not hold all of it afterwards.";
    // Each row holds the script, the item that the message must name, and the cause. The
    // compressor runs once per item, so a script can fail at a chosen one. A death by signal
    // counts as 128 plus its number: kill -9 gives 137, and the file size limit, signal 25, gives
    // 153. Cutting 9 bytes off after the list, the last item, spoils the end of the ZIP file, so
    // the first item is already reported as lost.
    const std::tuple<const char*, const char*, QString> faults[] = {
        {"exit 1", "notices.cdx", "The compressor ended with status 1."},
        {"exit 0", "notices.cdx", lost},
        {R"(case "$3" in *qtb_tab.fpt) exit 0;; esac; exec "$PKZIP" "$@")", "qtb_tab.fpt", lost},
        {R"("$PKZIP" "$@"; case "$3" in *trninfo.dbf) kill -9 $$;; esac)", "trninfo.dbf",
            "The compressor ended with status 137."},
        {R"("$PKZIP" "$@"; case "$3" in *twx3bkup.dbf) truncate -s -9 "$2";; esac)", "notices.cdx", lost},
        {R"(ulimit -f 0; exec "$PKZIP" "$@")", "notices.cdx", "The compressor ended with status 153."},
    };
    for (const auto& [script, item, cause] : faults) {
        replace_compressor(script);
        // Asks for one generation, so a backup wrongly taken as good would erase the older
        // archive.
        const QString text = try_backup(1).text();
        EXPECT_THAT(text, contains(fmt("Unable to compress %1 to %2", folder / item, pub.pub_twx_bku_folder)))
            << script;
        // The archive's new name is not known here, so the text is checked in two parts, before
        // and after it.
        EXPECT_TRUE(text.endsWith(".twb. " + cause)) << text.toStdString();
        EXPECT_THAT(backup_folder(), ElementsAre(good.name()));
    }

    // A compressor that meets a full disk says no more than that it failed.
    replace_compressor("exit 1");
    {
        FaultyFileSystem disk;
        disk.report_free_space(1'000);
        EXPECT_THAT(try_backup(1).text(),
            contains(fmt(".twb. There is no room left on the disk of '%1'.", pub.pub_twx_bku_folder)));
    }
    // And the list that it writes itself, likewise.
    replace_compressor(R"(exec "$PKZIP" "$@")");
    {
        FaultyFileSystem disk;
        disk.refuse_writes(backup_list_name);
        const QString text = try_backup(1).text();
        EXPECT_THAT(text, contains(fmt("%1 to %2", folder / backup_list_name, pub.pub_twx_bku_folder)));
        // The disk named is that of the program folder, where the list is written, and not that of
        // the backup folder.
        EXPECT_TRUE(text.endsWith(fmt(".twb. There is no room left on the disk of '%1'.", folder.path())))
            << text.toStdString();
    }
    EXPECT_THAT(backup_folder(), ElementsAre(good.name()));

    erase_file(folder / "pkzip.exe");
    EXPECT_THAT(try_backup(1).completion(), completes(1, fmt("%1 not found.", folder / "pkzip.exe")));
}

TEST_F(Backups, CountOnlyFinishedArchivesAsTheLatest)
{
    EXPECT_FALSE(get_latest_backup());
    const Path good = back_up();
    const Path without_list = pub.pub_twx_bku_folder / "A0000000.twb";
    pack_zip(without_list, {{folder / "Trn2strt.txt"}});
    // A complete copy under the name of an archive still being written: here the name alone rules
    // it out, while the archive above is ruled out by its missing list.
    const Path killed = pub.pub_twx_bku_folder / "A0000000.twb.unfinished";
    replace_with_copy(good, killed);
    EXPECT_EQ(get_latest_backup()->file.text(), good.text());

    back_up();
    EXPECT_FALSE(killed.exists());
}

/// A script may hold any table of the folder, even the list that a backup writes and then erases.
TEST_F(Backups, SucceedAndGoOnWhenAScriptHeldTheListThatTheyErase)
{
    const Path list = folder / backup_list_name;
    Table::create(list, {column::text("filnam_a10", 12)}).close();
    interpreter().run(fmt("use ('%1') alias held", list.resolved()));

    // Called directly, because the restart in try_backup would close the table "held" and hide
    // whether the backup did so.
    const Result<Path> archive = twx_backup_function(0, "complete");
    EXPECT_TRUE(archive) << archive.text().toStdString();
    EXPECT_TRUE(archive.value_or({}).is_file());
    EXPECT_FALSE(list.exists());
    EXPECT_FALSE(find_table("held"));
    expect_everything("kept");
    EXPECT_TRUE(restart());
}

TEST_F(Backups, ChangeNothingFromABadArchiveOrOnAFullDisk)
{
    const Path good = back_up();
    // Marked after the backup, so that a file replaced by a restore that then fails would show
    // "kept".
    mark_everything("newer");
    // The cases are an archive cut in half, one with 400 bytes overwritten a third of the way in,
    // and a sound ZIP file without the list.
    const QByteArray whole = read_file(good);
    const Path bad = tools / "bad.twb";
    // Each says why, after the usual words.
    const std::pair<QByteArray, const char*> cases[] = {
        {whole.left(whole.size() / 2), "It cannot be read as a ZIP archive."},
        {QByteArray(whole).replace(whole.size() / 3, 400, QByteArray(400, 'x')), "Member '"},
        {read_file(folder / "test.zip"),
            "It does not end with the list of its files, so it is no finished backup."}};
    for (const auto& [content, cause] : cases) {
        write_file(bad, content);
        const Completion restored = restore(bad);
        EXPECT_EQ(restored.code(), 1);
        EXPECT_THAT(restored.text().toStdString(),
            testing::StartsWith(fmt("Unable to restore %1. %2", bad, cause).toStdString()));
        expect_everything("newer");
    }
    {
        FaultyFileSystem disk;
        // The restore writes a file under this name before it takes the place of the real one, so
        // the refusal must leave the real files as they were.
        disk.refuse_writes("trninfo.fpt.partial");
        EXPECT_FALSE(twx_restore_function(good));
    }
    // This helper also restarts the program, so the check below covers the failed restore above as
    // well.
    EXPECT_THAT(restore(tools / "none.twb"), completes(1, fmt("%1 not found.", tools / "none.twb")));
    expect_everything("newer");
}

TEST_F(Backups, RestoreAnOlderArchiveWithoutMemoAndIndexFiles)
{
    stop();
    const Path archive = tools / "old.twb";
    // The names are in capitals and under another folder, and the member named as the list is only
    // a copy of the notices. The restore must go by the name of that last member and still find
    // the right places.
    pack_zip(archive,
        {{folder / "trninfo.dbf", "TARNWICK/TRNINFO.DBF"}, {folder / "notices.dbf", "TARNWICK/NOTICES.DBF"},
            {folder / "notices.dbf", "TARNWICK/TWX3BKUP.DBF"}});
    ASSERT_TRUE(restart());
    mark_everything("lost");

    ASSERT_TRUE(twx_restore_function(archive));
    // Checked before the restart. An index left from the newer table would not match the restored
    // one.
    EXPECT_FALSE((folder / "notices.cdx").exists());
    ASSERT_TRUE(restart());
    EXPECT_TRUE(find_notice("kept"));
    // Long enough to need the memo file, which the archive did not bring, so the program must have
    // a usable one again.
    putkey("another", QString(300, 'x'));
    EXPECT_EQ(getkey("long setting"), "");
    EXPECT_EQ(getkey("another"), QString(300, 'x'));
}

TEST_F(Backups, LeadFromADamagedKeyStoreToAWorkingProgram)
{
    putkey("bkutyp_x01", "always on exit");
    putkey("bkuscp_x01", "ask each time");
    stop();
    dialogs.expect("Perform a complete backup? Answer 'No' for a partial backup.", Answer::yes);
    // The first run makes the backup that the second needs. It asks for the scope because of the
    // two settings above.
    ASSERT_EQ(tw2_main(), 0);

    // Clears the shared state, so that the second run begins as a new process would.
    pub = {};
    write_file(folder / "trninfo.dbf", "ruined");
    dialogs.expect("error information");
    dialogs.expect("Push 'Yes' to restore the backup.", Answer::yes);
    dialogs.expect("about to start", Answer::yes);
    dialogs.expect("has completed.");
    tw2_main();

    ASSERT_TRUE(restart());
    expect_everything("kept");
}

} // namespace
} // namespace tw::test
