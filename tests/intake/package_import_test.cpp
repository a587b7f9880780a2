/*
 * Runs whole packages through the import and checks what reaches the program folder, the notice
 * table and the user. A test builds a Package, announces with dialogs.expect the questions it will
 * raise and their answers, and then imports it, mostly through the fixture's import(). Afterwards
 * it compares the completion's code and text, the files left behind and the stored notices. Two
 * effects recur: a successful import removes the package file, while a refused one leaves it for
 * another try. Settings made with putkey and the award_import hook steer the code under test, so
 * they must be set before the import they are meant for.
 */
#include "intake/notice_actions.h"
#include "intake/notice_store.h"
#include "intake/package_unpacking.h"
#include "intake/release_processing.h"
#include "package.h"
#include "platform/base/files.h"
#include "platform/system/components.h"
#include "platform/zip/zip_archive.h"
#include "support/faulty_file_system.h"
#include "support/program/program_folder.h"

#include <QFile>

namespace tw::test {
namespace {

struct PackageImport : ProgramFolder {
    // Taking a reference lets a test pass a chain that starts from a temporary Package: the
    // temporary and its folder live until the whole expression ends. The package is written anew
    // on each call, so a file left by a refused import does not matter.
    Completion import(Package& package) { return process_import_file(package.write(file)); }

    TempFolder elsewhere;
    Path file = elsewhere / "package.ZIP";
};

TEST_F(PackageImport, ImportsAPickedFileAndRemembersItsFolder)
{
    Package().with_notice(notice_of("1-a")).with_notice(notice_of("2-a", "BOLT", {2026, 4, 1})).write(file);
    dialogs.expect_picker(file);
    EXPECT_THAT(import_notice(), completes(0, "2new notices now available."));

    // The notice with the later date comes first, although it was packed second.
    EXPECT_EQ(stored_references(), (QStringList{"2-a", "1-a"}));
    EXPECT_EQ(first_item_of("2-a"), "BOLT");
    // Neither the package nor the tables it was unpacked into may stay in the way of the next
    // import.
    EXPECT_FALSE(file.exists() || (folder / "new_ref.dbf").exists() || (folder / "s1-a.dbf").exists());
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());
    EXPECT_TRUE(pub.pub_dec_tab.is_open());

    // No picker is announced here: the file is found in the folder of the earlier pick, even
    // though its name differs in case.
    Package().with("readme.txt").write(elsewhere / "tarnwick.TWZ");
    EXPECT_THAT(import_notice(), completes(0, "Successful Import"));
    // The import above used up that file, so the picker comes up again. Cancelling it and picking
    // a file that is no package end in the same message.
    for (const auto& picked : {std::optional<Path>(), std::optional(folder / "dec_tab.dbf")}) {
        dialogs.expect_picker(picked);
        EXPECT_THAT(import_notice(), completes(1, "Download file Tarnwick.twz not found."));
    }
}

TEST_F(PackageImport, EveryToolImportsTheSame)
{
    int sequence = 0;
    for (const char* tool : {"7Zip", "WinZip", "PKZIP"}) {
        putkey("zip_sw", tool);
        // A new reference for each tool keeps the import from asking whether to replace a stored
        // notice.
        const QString reference = fmt("%1-a", ++sequence);
        EXPECT_THAT(import(Package().with_notice(notice_of(reference))),
            completes(0, fmt("New notice %1 now available.", reference)));
        EXPECT_FALSE(file.exists());

        write_file(file, "no archive");
        EXPECT_FALSE(process_import_file(file)) << tool;
        // This archive can be unpacked but brings no control table, so the import gets further
        // than with the damaged file above and fails with another message.
        pack_zip(file, {{folder / "test.zip"}});
        EXPECT_THAT(process_import_file(file),
            completes(1, fmt("Release control file %1 not found. (1102)", folder / "Release.dbf")));
        EXPECT_TRUE(file.exists());
    }
}

TEST_F(PackageImport, NamesMayDifferFromOursInCase)
{
    add_notice(notice_of("1-a"));
    // Counted before the import, because on a file system that tells case apart, an S1-A.DBF
    // written beside s1-a.dbf would leave the contents right but raise the number of files.
    const size_t files = list_folder(get_table_folder()).size();
    Package package;
    package.with_notice(notice_of("1-a", "NEW")).write(file);
    // write() has to come first: it puts the control table into the package's folder, from where
    // it is packed again here. Only the member names become upper case; the names inside the
    // tables stay as they were.
    std::vector<ZipSource> members = zip_sources(package / "");
    for (ZipSource& member : members)
        member.name = upper(member.name);
    pack_zip(file, members);

    dialogs.expect("Replace 1-a", Answer::yes);
    EXPECT_TRUE(process_import_file(file));
    EXPECT_EQ(first_item_of("1-a"), "NEW");
    EXPECT_EQ(list_folder(get_table_folder()).size(), files);
}

TEST_F(PackageImport, ReplacesAStoredNoticeOnlyWhenTheUserAgrees)
{
    for (const char* sub_folder : {"database", ""}) {
        putkey("table sub_directory", sub_folder);
        pub.pub_ref_tab.clear();
        // our_ref is set on the stored row only. It must outlive the replacement, which takes the
        // rest from the package.
        add_notice(notice_of("1-a", "OLD")).set("our_ref", "mine");
        Package package;
        package.with_notice(notice_of("2-a")).with_notice(notice_of("1-a", "NEW", {2026, 4, 1}));

        dialogs.expect("Replace 1-a dated 03/09/2026 with one dated 04/01/2026?", Answer::no);
        // Declining one notice does not stop the others: 2-a is stored and the import still
        // completes with 0.
        EXPECT_THAT(import(package), completes(0, "New notice 2-a now available."));
        EXPECT_EQ(first_item_of("1-a"), "OLD");
        // With a blank sub-folder the stored table itself lies here and has to stay. Otherwise a
        // file of this name could only be a leftover of the package.
        EXPECT_EQ((folder / "s1-a.dbf").exists(), is_blank(QString(sub_folder)));

        // The first import stored 2-a, so the same package now raises a question for each of its
        // notices.
        dialogs.expect("Replace 2-a", Answer::no);
        dialogs.expect("Replace 1-a", Answer::yes);
        EXPECT_THAT(import(package), completes(0, "New notice 1-a now available."));
        EXPECT_EQ(first_item_of("1-a"), "NEW");
        EXPECT_EQ(find_notice("1-a")->text("our_ref"), "mine");
        // Replacing changes the existing row; a second row for 1-a would make this 3.
        EXPECT_EQ(pub.pub_ref_tab.record_count(), 2);
    }
}

TEST_F(PackageImport, FilesEachTableWhereReadersLookAndWithoutOldCompanions)
{
    // Where the tables lie in the program folder, a new notice's tables wait in a folder of their own, and
    // the stored notice's companions beside them are not the package's.
    for (const char* sub_folder : {"database", ""}) {
        SCOPED_TRACE(sub_folder);
        putkey("table sub_directory", sub_folder);
        pub.pub_ref_tab.clear();
        NoticeRows notice = notice_of("1-a");
        notice.product_ranges = notice.documents = {Values()};
        notice.items.push_back({{"desc", "BOLT"}});
        // The stored notice has two items and one document, the package one item and two
        // documents, so the counts below tell whose table is in place.
        const NoticeFiles files(add_notice(notice));
        notice.documents.resize(2);
        notice.items = {{{"desc", "NUT"}}};
        Package package;
        package.with_notice(notice, {{"a16nam_a11", "docs"}})
            .without("p1-a.cdx")
            .without("i1-a.dbf")
            .without("i1-a.cdx")
            .without("s1-a.cdx");
        // The documents travel as docs.dbf, the name that a16nam_a11 gives in the row, yet they
        // must end up under the stored notice's own file name.
        for (const QString extension : {"dbf", "cdx"})
            file_system().rename(package / ("c1-a." + extension), package / ("docs." + extension));

        dialogs.expect("Replace", Answer::yes);
        EXPECT_TRUE(import(package));
        EXPECT_EQ(Table::open(files.documents).count(), 2);
        // A product-range table that the package lacks is made empty, unless the stored one lies where the
        // package's would.
        EXPECT_EQ(Table::open(files.product_ranges).count(), is_blank(QString(sub_folder)) ? 1 : 0);
        EXPECT_TRUE(Table::open(files.product_ranges).has_tag("trn_id_a17"));
        EXPECT_FALSE(files.history.with_extension("cdx").exists());
        // The old items' index would find the old items in the new table.
        EXPECT_FALSE(files.items.with_extension("cdx").exists());
        Table items = Table::open(files.items);
        EXPECT_EQ(items.count(), 1);
        EXPECT_EQ(items.text("desc"), "NUT");
    }
}

TEST_F(PackageImport, WritesNoNoticeThatWouldNotOpen)
{
    const NoticeRows notice = notice_of("1-a");
    // write() lists only what is in the folder, so the control table does not mention d1-a.dbf. It
    // is the notice's row that still names it.
    EXPECT_THAT(import(Package().with_notice(notice).without("d1-a.dbf")),
        completes(1, "Release file D1-A.DBF missing. (204)"));
    EXPECT_FALSE(import(Package().with_notice(notice).with("s1-a.dbf", "damaged")));
    // The count fits the column's 15 digits but exceeds a 32-bit integer, and it does not match
    // the single item.
    EXPECT_FALSE(import(Package().with_notice(notice, {{"item_count", 9'000'000'000}})));
    EXPECT_TRUE(list_folder(get_table_folder()).empty());

    // What those left behind is no part of the next package.
    EXPECT_THAT(import(Package().with("readme.txt")), completes(0, "Successful Import"));
    EXPECT_TRUE(pub.pub_ref_tab.is_empty());
}

TEST_F(PackageImport, NoNoticeTakesTheTablesOfAnother)
{
    add_notice(notice_of("1-a", "OLD"));
    // Only the row's reference becomes 2-a; its table names still end in 1-a and so belong to the
    // stored notice.
    EXPECT_THAT(import(Package().with_notice(notice_of("1-a", "NEW"), {{"ref_no", "2-a"}})),
        completes(1, "Release file S1-A.DBF is not allowed."));
    EXPECT_EQ(first_item_of("1-a"), "OLD");

    // Nor within one package.
    EXPECT_THAT(
        import(Package().with_notice(notice_of("2-a")).with_notice(notice_of("3-a"), {{"dst_file", "D2-A"}})),
        completes(1, "Release file D2-A.DBF is not allowed."));
    // The row of 3-a names the table of 2-a, in capitals, so the clash must be found whatever the
    // case and before 3-a gets a row.
    EXPECT_FALSE(find_notice("3-a"));
}

TEST_F(PackageImport, ChecksSizesAndActsInTheOrderOfTheControlTable)
{
    // a.txt_ is installed as a.txt, without the underscore. Its listed size of 1 against 3 real
    // bytes does not stop the import, while b.txt fails with 7 bytes against 8.
    write_file(folder / "a.txt", "old");
    EXPECT_THAT(
        import(Package().with("a.txt_", "new").listing("a.txt_", 1).with("b.txt").listing("b.txt", 8)),
        completes(1, "B.TXT is 7 not 8 bytes. (202)"));
    EXPECT_TRUE(file.exists());
    // a.txt_ comes before b.txt in the control table, so it was already in place when b.txt
    // failed, and it is not taken back.
    EXPECT_EQ(read_file(folder / "a.txt"), "new");

    EXPECT_THAT(import(Package().listing("c.txt")), completes(1, "Release file C.TXT missing. (204)"));
    EXPECT_THAT(import(Package().listing("a.txt_")), completes(1, "Release file A.TXT_ missing. (204)"));
    EXPECT_EQ(read_file(folder / "a.txt"), "new");
    // These entries may differ from the package without failing it: release.dbf is present but not
    // 0 bytes long, and the other three are not members at all.
    EXPECT_TRUE(import(
        Package().listing("release.dbf").listing("tarnwk2.exe").listing("c66a.fpt").listing("x.html")));
}

TEST_F(PackageImport, ErasesAnAwardTableOnlyOnceItIsImported)
{
    Package package;
    package.with("c66a.dbf").with("c66a.fpt");
    // A failed award import has to leave the table in the program folder.
    award_import = [](const Path&) { return fail("No room."); };
    EXPECT_THAT(import(package), completes(1, "Error importing contracts C66A.DBF-No room."));
    EXPECT_TRUE((folder / "c66a.dbf").exists());

    // This hook succeeds only if the table still exists when it is called, which shows that the
    // erasing comes afterwards.
    award_import = [](const Path& table) { return Completion(table.is_file() ? 0 : 1, {}); };
    EXPECT_THAT(import(package), completes(0, "Contracts import completed."));
    EXPECT_FALSE((folder / "c66a.dbf").exists() || (folder / "c66a.fpt").exists());
    award_import = {};
}

TEST_F(PackageImport, RunsAcceptedCodeAndTellsOfAFailedScript)
{
    // All the code in the package is put to the user in one question, with one name to a line.
    dialogs.expect("a.tws\nb.tws\nview.ocx", Answer::yes);
    const Completion outcome = import(Package()
                                          .with("a.tws", "no_such_operation()")
                                          .with("b.tws", "putkey('ran', 'yes')")
                                          .with("view.ocx")
                                          .with_notice(notice_of("1-a")));

    EXPECT_EQ(outcome.code(), 0);
    EXPECT_TRUE(outcome.text().startsWith("New notice 1-a now available. Script A.TWS failed: "));
    // The failure of a.tws neither keeps b.tws from running nor undoes the notice; it is only
    // added to the message.
    EXPECT_EQ(getkey("ran"), "yes");
    EXPECT_TRUE(registered_control("view.ocx").is_file());
    EXPECT_FALSE((folder / "view.ocx").exists());
}

TEST_F(PackageImport, AsksBeforeLettingInCode)
{
    write_file(folder / "old.tws", "");
    // The link makes `tool` another name for dec_tab.dbf, a table the program needs.
    QFile::link("dec_tab.dbf", (folder / "tool").text());
    // Code is known by its extension in any case, in a sub-folder or before a trailing underscore,
    // but also by its first bytes: the three a.txt members begin like an ELF program, a Windows
    // program and a shell script. An existing link under the member's name raises the question as
    // well.
    const std::pair<QString, QByteArray> members[] = {{"a.EXE", ""}, {"lib/a.so", ""}, {"a.bat_", ""},
        {"TRN2STRT.TXT_", ""}, {"a.txt", "\177ELF"}, {"a.txt", "MZ"}, {"a.txt", "#!/bin/sh"}, {"tool", ""}};
    for (const auto& [name, content] : members) {
        dialogs.expect(name, Answer::no);
        EXPECT_THAT(
            import(Package().with(name, content).with("other.txt")), completes(1, "Request cancelled."));
        // The harmless other.txt shows that declining stops the package as a whole and not just
        // the member in question.
        EXPECT_TRUE(file.exists() && !(folder / "other.txt").exists());
    }
    // A listing is enough to be asked: old.tws lies in the program folder and is not a member.
    dialogs.expect("OLD.TWS", Answer::no);
    EXPECT_FALSE(import(Package().listing("old.tws")));
    EXPECT_EQ(dialogs.questions.back().preselected, Answer::no);

    const QByteArray codes = read_file(folder / "dec_tab.dbf");
    dialogs.expect("tool", Answer::yes);
    EXPECT_TRUE(import(Package().with("tool")));
    // The member has to take the place of the link. Writing through it would overwrite
    // dec_tab.dbf.
    EXPECT_EQ(read_file(folder / "dec_tab.dbf"), codes);
}

TEST_F(PackageImport, RefusesWhatWouldReachTheUsersData)
{
    // Every refused package also carries a harmless other.txt, so that an import which starts
    // writing before it has checked all names is noticed.
    const auto expect_refused = [&](Package& package, const QString& name) {
        EXPECT_THAT(import(package.with("other.txt")),
            completes(1, fmt("Release file %1 is not allowed.", upper(name))));
        EXPECT_TRUE(file.exists() && !(folder / "other.txt").exists());
    };
    // This folder link leads out of the program folder, so link/a.txt would be written elsewhere
    // although its name looks local.
    QFile::link(elsewhere.path().text(), (folder / "link").text());
    for (const QString name : {"TrnInfo.dbf", "trninfo.fpt", "notices.cdx_", "qta_tab.dbf", "qtb_tab.fpt",
             "twk_db1/k04_tab.dbf_", "tables.jnl", "mxs_twx.txt", "bku_twx/A0000001.twb", "link/a.txt"})
        expect_refused(Package().with(name), name);
    // These are only listed, not packed, so the names in the control table must be checked as
    // well. Backslashes count as folder separators here.
    for (const QString name : {"../a.txt_", "/tmp/a.tws", "C66\\..\\..\\a.dbf", "trninfo.dbf_"})
        expect_refused(Package().listing(name), name);
    // The row gives table names without an extension. The import appends .dbf, and the refusal
    // shows the completed name.
    for (const QString name : {"../a", "trninfo", "dec_tab"}) {
        expect_refused(Package().with_notice(notice_of("1-a"), {{"dst_file", name}}), name + ".dbf");
        expect_refused(Package().with_notice(notice_of("1-a"), {{"a17nam_a11", name}}), name + ".dbf");
    }
    // The contract database's folder holds nothing that a package may replace. A new container is
    // delivered beside the program, for the retrofits to put in place.
    for (const QString name : {"twk_db1/twk_db1.dbc", "TWK_DB1/twk_db1.DCT", "twk_db1/twk_db1.dcx",
             "twk_db1/k01_tab.cdx", "twk_db1/notes.txt"})
        expect_refused(Package().with(name), name);
    expect_refused(Package().listing("twk_db1/twk_db1.dbc_"), "twk_db1/twk_db1.dbc_");
    EXPECT_TRUE(import(Package().with("twk_db1.dbc").with("twk_db1.dct").with("twk_db1.dcx")));
}

TEST_F(PackageImport, WritesNothingOfAPackageThatWouldFillTheDisk)
{
    const auto expect_nothing_written = [&] {
        EXPECT_TRUE(file.exists());
        EXPECT_TRUE(list_folder(pub.pub_temp).empty());
        EXPECT_FALSE((folder / "zeros.bin").exists() || (folder / "release.dbf").exists());
    };
    // A few bytes that claim more than any disk holds.
    Package().with("zeros.bin", QByteArray(1'000, '\0')).listing("zeros.bin", 1'000).write(file);
    // Only the size declared in the archive changes; the member still holds 1,000 bytes. 1 << 50
    // is 1,125,899,906,842,624 bytes, shown as 1125899.9 GB with a thousand million bytes to the
    // GB.
    declare_member_size(file, "zeros.bin", qint64(1) << 50);
    for (const char* tool : {"ZipLib", "7Zip", "WinZip", "PKZIP"}) {
        putkey("zip_sw", tool);
        EXPECT_THAT(process_import_file(file).text(),
            contains(fmt(
                "There is not room on the disk to import '%1': it needs 1125899.9 GB for its files", file)));
        expect_nothing_written();
    }

    // 3 GB on a disk with 3 GB left would leave too little for what the program writes afterwards.
    putkey("zip_sw", "ZipLib");
    declare_member_size(file, "zeros.bin", 3'000'000'000);
    FaultyFileSystem disk;
    // The files alone would fit into 3.05 GB, but with the 100 MB to spare the import needs 3.1
    // GB. The message rounds the free space up to 3.1 GB as well.
    disk.report_free_space(3'050'000'000);
    EXPECT_THAT(process_import_file(file),
        completes(1,
            fmt("There is not room on the disk to import '%1': it needs 3.0 GB for its files and "
                "100.0 MB to spare, and 3.1 GB is free.",
                file)));
    expect_nothing_written();

    // With room enough it is imported: holding less than it claims does no harm.
    disk.report_free_space(3'200'000'000);
    // The control table lists the real 1,000 bytes, so the size check passes too.
    EXPECT_THAT(process_import_file(file), completes(0, "Successful Import"));
}

TEST_F(PackageImport, ADiskThatFillsAtAnyStepIsNamedAsTheCause)
{
    Package package;
    package.with("c66a.dbf").with("a.txt_", "new").listing("a.txt_", 3).with_notice(notice_of("1-a"));
    award_import = [](const Path& table) { return Completion(table.is_file() ? 0 : 1, {}); };
    bool has_failed = true;
    int failures = 0;
    // Each round lets the disk fail one file operation later than the last. The loop ends once an
    // import finishes without reaching the failing call.
    for (int call = 1; has_failed; ++call) {
        // An earlier round may have stored 1-a, and a stored notice would raise a question that no
        // dialog is prepared for.
        pub.pub_ref_tab.clear();
        package.write(file);
        Completion outcome(0, {});
        {
            FaultyFileSystem disk;
            disk.fail_from(call);
            outcome = process_import_file(file);
            has_failed = disk.has_failed();
        }
        // Some failures do not spoil the import, and the last round has none; such rounds are not
        // counted.
        if (outcome)
            continue;
        ++failures;
        EXPECT_THAT(outcome.text(), contains("no room left on the disk")) << call;

        // Once there is room again, the program goes on.
        pub.pub_ref_tab.clear();
        // No new package is written here, so this also shows that the failed import kept the file.
        EXPECT_THAT(process_import_file(file), completes(0, "New notice 1-a now available.")) << call;
        EXPECT_TRUE(pub.pub_dec_tab.is_open()) << call;
    }
    // Guards against a loop that ends early and so proves little.
    EXPECT_GT(failures, 10);
    award_import = {};
}

TEST_F(PackageImport, LeavesTheTablesOfAStoredNoticeToTheMerge)
{
    for (const QString sub_folder : {"database", ""}) {
        putkey("table sub_directory", sub_folder);
        pub.pub_ref_tab.clear();
        add_notice(notice_of("1-a", "OLD"));
        // Gives the member the path at which the stored notice's table lies under the current
        // setting.
        const QString inside = sub_folder.isEmpty() ? "" : sub_folder + '/';
        for (const QString name : {"s1-a.dbf", "P1-A.cdx", "i1-a.dbf"}) {
            EXPECT_THAT(import(Package().with(inside + name)),
                completes(1, fmt("Release file %1 is not allowed.", upper(inside + name))));
        }
        EXPECT_THAT(import(Package().with(inside + "m1-a.fpt_")),
            completes(1, fmt("Release file %1 is not allowed.", upper(inside + "m1-a.fpt_"))));
        EXPECT_EQ(first_item_of("1-a"), "OLD");
        EXPECT_TRUE(file.exists());

        dialogs.expect("Replace 1-a", Answer::yes);
        EXPECT_TRUE(import(Package().with_notice(notice_of("1-a", "NEW"))));
        EXPECT_EQ(first_item_of("1-a"), "NEW");
        // No stored notice owns s2-a.dbf, so it may arrive as an ordinary file.
        EXPECT_TRUE(import(Package().with(inside + "s2-a.dbf")));
    }
}

TEST_F(PackageImport, KeepsAPackageWhoseOwnTablesAreUnreadable)
{
    for (const char* name : {"release.dbf", "new_ref.dbf", "dec_tab.dbf", "dec_tab.dbf_"}) {
        // For release.dbf, write() keeps the damaged table instead of making its own. A damaged
        // dec_tab must not cost the program the one it has open.
        EXPECT_EQ(import(Package().with(name, "damaged")).code(), 1) << name;
        EXPECT_TRUE(file.exists() && pub.pub_dec_tab.is_open());
    }
}

TEST_F(PackageImport, SetsAsideABadPackageThatWasTakenWithoutAsking)
{
    const Path package = folder / "Tarnwick.twz";
    write_file(package, "no archive");
    // A read-only package is turned down before it is unpacked, and under its own name.
    QFile::setPermissions(package.text(), QFile::ReadOwner);
    EXPECT_THAT(
        import_notice(), completes(1, package.text() + " is Read-only. Please turn this property off."));

    QFile::setPermissions(package.text(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_THAT(import_notice().text(), contains("Can't decompress"));
    // Renaming the bad package keeps its content for the user and stops the next import from
    // taking it again without asking.
    EXPECT_EQ(read_file(folder / "Tarnwick-refused.twz"), "no archive");
    EXPECT_FALSE(package.exists());
}

TEST_F(PackageImport, NamesARefusedMemberAndThePackageAsTheUserPickedIt)
{
    // As a release download leaves it; the import takes it by another spelling.
    const Path package = folder / "tarnwick.twz";
    Package bad;
    bad.with("first.txt").with("second.txt", QByteArray(5'000, 'x')).write(package);
    // The member holds 5,000 bytes but now declares 10, which every tool has to report in the same
    // words.
    declare_member_size(package, "second.txt", 10);
    for (const char* tool : {"ZipLib", "7Zip", "WinZip", "PKZIP"}) {
        putkey("zip_sw", tool);
        const QString shown = fmt("'%1' to '%2' via %3.", package, folder.path(),
            QString(tool) == "7Zip" ? "7 Zip" : QString(tool));
        EXPECT_THAT(import_notice(),
            completes(
                1, "Can't decompress " + shown + " Member 'second.txt' is larger than its header declares."));
        // The refusal renamed the package, so it gets its old name back for the download check and
        // the next tool.
        file_system().rename(folder / "Tarnwick-refused.twz", package);

        // A download is known by its name on the server.
        const Path downloaded = pub.pub_temp / "A0000099.zip";
        replace_with_copy(package, downloaded);
        // The message must show the name passed in, not that of the temporary file.
        EXPECT_THAT(unzip_downloaded_file(downloaded, "103-417.twz").text(),
            contains(fmt("Can't decompress '103-417.twz' to '%1' via ", folder.path())));
    }
}

TEST_F(PackageImport, StartUpFinishesAnUnpackedPackageOnce)
{
    // Unpacking alone leaves the package waiting in the program folder; the restart does the rest.
    ASSERT_TRUE(unzip_release_file(Package().with_notice(notice_of("1-a")).write(file)));
    EXPECT_EQ(*restart(), "New notice 1-a now available.");

    ASSERT_TRUE(unzip_release_file(Package().listing("gone.txt").write(file)));
    // The missing file makes the first start report a failure. The second succeeds, so an
    // unfinished package is tried only once.
    EXPECT_FALSE(restart());
    EXPECT_TRUE(restart());
}

} // namespace
} // namespace tw::test
