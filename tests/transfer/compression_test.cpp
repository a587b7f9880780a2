/*
 * Packs and unpacks a small folder through four tools and checks the results against one another,
 * against the unzip program and against archives written by Python. The fixture lays out the
 * source folder afresh for each test, and most tests then repeat the same steps for the names in
 * every_tool. Failures are judged by the code and the exact text of the Completion that comes
 * back. Later tests take tools away or swap a probe to see what is chosen next, so the order of
 * steps within them matters.
 */
#include "core/outside_programs.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "platform/zip/zip_archive.h"
#include "support/faulty_file_system.h"
#include "support/program/program_folder.h"
#include "transfer/compression.h"

namespace tw::test {
namespace {

// These are the names the packing and unpacking calls take. "Automatic" is left out because it
// stands for a choice among these, not for a tool of its own.
const QStringList every_tool{zip_library_name, "7Zip", "WinZip", "PKZIP"};

class Compression : public ProgramFolder {
protected:
    Compression()
    {
        // One file at the top and one a level down let a test tell whether a tool went into
        // subfolders.
        file_system().make_folder(source / "sub");
        write_file(source / "qtb_tab.dbf", content);
        write_file(source / "sub/inner.txt", "inner");
    }

    /// An archive from Python's writer: a sound "first.txt", and then a member of that name and mode.
    Path archive_with(const QString& member, const QString& mode = "100644") const
    {
        // The path is the same on each call and mode 'w' starts the file afresh, so an archive
        // from an earlier call is lost.
        const Path archive = work / "foreign.zip";
        // The mode is read as octal and shifted into the upper 16 bits of external_attr, where ZIP
        // keeps Unix modes: "100644" is a plain file, "120777" a symbolic link and "140644" a
        // socket. ZipInfo stores the member uncompressed by default, so the bytes CONTENT can be
        // found in the archive as they are.
        python("import sys, zipfile\n"
               "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
               "    z.writestr('first.txt', 'first')\n"
               "    member = zipfile.ZipInfo(sys.argv[2])\n"
               "    member.external_attr = int(sys.argv[3], 8) << 16\n"
               "    z.writestr(member, 'CONTENT')\n",
            {archive.text(), member, mode});
        return archive;
    }

    static QString refusal(const QString& tool, const Path& archive, const Path& target)
    {
        // The message writes "7 Zip" for the tool that the calls name "7Zip"; the other names go
        // in unchanged.
        return fmt("Can't decompress '%1' to '%2' via %3.", archive, target, tool == "7Zip" ? "7 Zip" : tool);
    }

    TempFolder work;
    // Spaces, quotes, a redirection sign, a dollar and an accented letter would each go wrong in a
    // command line that is not quoted properly. Members are initialised in order of declaration,
    // so work must stay above this.
    const Path source = work / "a \"b\" > $c é/";
    // The length 5 is needed because the literal begins with a null byte. The line ending and the
    // byte 0x1a would suffer in a text-mode copy; repeated, they make 25,000 bytes.
    const QByteArray content = QByteArray("\0\r\n\x1a\xff", 5).repeated(5'000);
};

// Four packers times four unpackers give 16 pairs, each tool being paired with itself as well.
TEST_F(Compression, EachToolPacksWhatAllOthersUnpack)
{
    for (const QString& packer : every_tool) {
        const Path archive = work / (packer + " package.twz");
        ASSERT_TRUE(folder_to_zip_filename(packer, source, true, archive)) << pub.pub_comp.text.toStdString();
        // Reading the member with unzip first shows that the archive is sound outside these tools,
        // not merely agreed on among them.
        EXPECT_EQ(output_of("unzip", {"-p", archive.text(), "sub/inner.txt"}), "inner");
        for (const QString& unpacker : every_tool) {
            // Dropping the final slash makes the target a sibling of the source whose name starts
            // with the same awkward characters. Each pair has its own folder, so files from one
            // unpacking cannot pass for those of the next.
            const Path target = source.text().chopped(1) + packer + unpacker + '/';
            ASSERT_TRUE(unpack_with(unpacker, archive, target, true)) << pub.pub_comp.text.toStdString();
            EXPECT_EQ(read_file(target / "qtb_tab.dbf"), content);
            EXPECT_EQ(read_file(target / "sub/inner.txt"), "inner");
        }
    }
    // After all the runs no batch file may be left in the program folder.
    for (const FolderEntry& entry : list_folder(folder.path()))
        EXPECT_FALSE(entry.path.has_extension("bat"));
}

TEST_F(Compression, APackageHoldsNothingOfTheOneBeforeIt)
{
    for (const QString& tool : every_tool) {
        // archive_with first puts an archive holding old.txt at work/foreign.zip, and the package
        // is then made under that very name.
        const auto package =
            folder_to_twz_fullname(source, archive_with("old.txt").folder(), "foreign.zip", tool);
        ASSERT_TRUE(package) << package.text().toStdString();
        const QString names = output_of("unzip", {"-Z1", package->text()});
        EXPECT_TRUE(names.contains("qtb_tab.dbf") && !names.contains("old.txt")) << names.toStdString();
        // Packed this way, only 7Zip and PKZIP take in the subfolder.
        EXPECT_EQ(names.contains("inner.txt"), tool == "7Zip" || tool == "PKZIP");

        // Packing on its own, as a script may, replaces an old archive too.
        const Path archive = archive_with("old.txt");
        ASSERT_TRUE(folder_to_zip_filename(tool, source, false, archive)) << pub.pub_comp.text.toStdString();
        EXPECT_FALSE(output_of("unzip", {"-Z1", archive.text()}).contains("old.txt")) << tool.toStdString();
    }
}

TEST_F(Compression, UnpackingWritesOverTheSpellingThatIsThere)
{
    for (const QString& tool : every_tool) {
        // Reset for each tool, as the CONTENT left by the tool before would otherwise let this one
        // pass without writing.
        write_file(source / "qtb_tab.dbf", "old");
        ASSERT_TRUE(unpack_with(tool, archive_with("QTB_TAB.DBF"), source));
        EXPECT_EQ(read_file(source / "qtb_tab.dbf"), "CONTENT") << tool.toStdString();
    }
}

TEST_F(Compression, AnUnsafeOrDamagedArchiveWritesNothingAndSaysWhy)
{
    const Path target = work / "target/";
    const auto damaged = [&](const QString& member, const std::function<void(const Path&)>& damage) {
        // The copies are needed: the member name and the damage are temporaries that are gone by
        // the time the returned function runs.
        return [=, this] {
            const Path archive = archive_with(member);
            damage(archive);
            return archive;
        };
    };
    // Each case builds its archive only when the loop calls it. Built up front, they would
    // overwrite one another, since all of them use the same path. In the size case the header says
    // 3 bytes while CONTENT has 7.
    const std::pair<std::function<Path()>, QString> cases[]{
        {[&] { return archive_with("../escaped.txt"); }, "Member '../escaped.txt' leads out of the folder."},
        {[&] { return archive_with((work / "escaped.txt").text()); },
            fmt("Member '%1' leads out of the folder.", work / "escaped.txt")},
        {[&] { return archive_with("link", "120777"); }, "Member 'link' is a link."},
        {[&] { return archive_with("socket", "140644"); }, "Member 'socket' is a device."},
        {damaged("second.txt",
             [](const Path& archive) {
                 // Both words have seven letters, so sizes and offsets still hold and only the
                 // checksum disagrees.
                 write_file(archive, read_file(archive).replace("CONTENT", "CONTEXT"));
             }),
            "Member 'second.txt' does not match its checksum."},
        {damaged("second.txt", [](const Path& archive) { declare_member_size(archive, "second.txt", 3); }),
            "Member 'second.txt' is larger than its header declares."},
        {damaged("second.txt", [](const Path& archive) { write_file(archive, "no archive"); }),
            "It cannot be read as a ZIP archive."},
    };
    for (const auto& [make, cause] : cases) {
        const Path archive = make();
        for (const QString& tool : every_tool) {
            EXPECT_THAT(unpack_with(tool, archive, target),
                completes(1, refusal(tool, archive, target) + ' ' + cause));
            // Where the archive can be read, the sound first.txt comes before the bad member, so
            // an empty target shows that not even the good part is kept.
            EXPECT_TRUE(list_folder(target).empty()) << tool.toStdString();
        }
    }
    // Both the relative and the absolute member name would have landed here.
    EXPECT_FALSE((work / "escaped.txt").exists());
}

TEST_F(Compression, AnUnpackingThatFillsTheDiskSaysSo)
{
    const Path archive = archive_with("second.txt");
    const Path target = work / "target/";
    // The library names the member it was writing, while 7Zip reports on the archive as a whole.
    const std::pair<QString, QString> cases[]{
        {zip_library_name, "There is no room left on the disk for member 'first.txt'."},
        {"7Zip", "There is no room left on the disk for what it holds."},
    };
    for (const auto& [tool, cause] : cases) {
        FaultyFileSystem disk;
        disk.refuse_writes("target");
        EXPECT_THAT(
            unpack_with(tool, archive, target), completes(1, refusal(tool, archive, target) + ' ' + cause));
    }
    // 7-Zip unpacks aside first, on whichever disk holds the system's work folders.
    FaultyFileSystem small;
    small.report_free_space(5);
    EXPECT_THAT(unpack_with("7Zip", archive, target),
        completes(
            1, refusal("7Zip", archive, target) + " There is no room left on the disk for what it holds."));
    EXPECT_TRUE(list_folder(target).empty());
}

TEST_F(Compression, APackingThatFailsSaysSo)
{
    // The line below makes foreign.zip a plain file, so no folder of that name can be made to hold
    // new.zip.
    const Path archive = work / "foreign.zip/new.zip";
    archive_with("in the way of the folder");
    const std::pair<QString, QString> cases[]{
        {zip_library_name, "Can't create ZIP to file '%2'. Cannot open '%2.partial': Not a directory."},
        {"7Zip", "Can't compress '%1' to '%2' via 7 Zip A."},
        {"WinZip", "Winzip can't create '%2' from '%1*.*'."},
        {"PKZIP", "Unable to compress to %2"},
        {"automatic", "Unknown decompress software 'automatic'."},
    };
    for (const auto& [tool, text] : cases)
        EXPECT_THAT(
            folder_to_zip_filename(tool, source, false, archive), completes(1, fmt(text, source, archive)));

    // The library, at whichever step it meets a full disk.
    bool has_failed = true;
    // The fault starts at the first call, then at the second, and so on, so each step of the
    // packing gets its turn to fail. The loop ends with the first run that finishes before its
    // fault is reached.
    for (int call = 1; has_failed; ++call) {
        FaultyFileSystem disk;
        disk.fail_from(call);
        const Completion packed =
            folder_to_zip_filename(zip_library_name, source, false, work / "package.twz");
        has_failed = disk.has_failed();
        if (has_failed) {
            EXPECT_TRUE(packed.text().endsWith(". There is no room left on the disk for the archive."))
                << packed.text().toStdString();
        }
    }
}

TEST_F(Compression, EveryChoiceIsInstalledAndPassesTheSelfTest)
{
    // "Automatic" passes the self-test through the tool it settles on, yet does not count as
    // installed itself.
    for (const QString& tool : zip_sw_choices()) {
        EXPECT_THAT(test_decompress(folder.path(), tool),
            completes(0, tool == "WinZip" ? "WinZip works" : "Decompress works"));
        EXPECT_FALSE((folder / "test.txt").exists());
        EXPECT_EQ(bool(is_sw_installed(tool)), tool != "Automatic") << pub.pub_comp.text.toStdString();
    }
    // The self-test must compare contents: this archive unpacks without error but holds another
    // text under the expected name. The unpacked file is removed even then.
    write_file(work / "test.txt", "something else");
    pack_zip(folder / "test.zip", {{work / "test.txt"}});
    EXPECT_THAT(test_decompress(folder.path(), ""),
        completes(1, fmt("Contents of %1test.txt unexpected after decompress.", folder.path())));
    EXPECT_FALSE((folder / "test.txt").exists());
}

TEST_F(Compression, AutomaticTakesTheFirstToolThatIsLeft)
{
    const auto resolved = [] { return *compression_software_to_compression_software(); };
    EXPECT_EQ(resolved(), zip_library_name);
    // The library is taken away through its probe, the programs by erasing their files. Each loss
    // moves the choice one place on, until "Automatic" comes back unresolved.
    software_probes.is_zip_library_installed = [] { return fail("Gone."); };
    EXPECT_EQ(resolved(), "7Zip");
    erase_file(folder / "7za.exe");
    EXPECT_EQ(resolved(), "WinZip");
    erase_file(on_this_machine(usual_winzip_folder) / "wzzip.exe");
    EXPECT_EQ(resolved(), "PKZIP");
    erase_folder(drive_c());
    EXPECT_EQ(resolved(), "Automatic");

    // The result carries the intended path even though its completion reports a failure, so a
    // caller must look at the completion and not just at the path.
    const auto package = folder_to_twz_fullname(source, work.path(), "a.twz", "");
    EXPECT_EQ(package->text(), (work / "a.twz").text());
    EXPECT_THAT(package.completion(), completes(1, "Decompress software not installed."));
    EXPECT_THAT(wunzip_file(folder / "test.zip", work.path()),
        completes(1, R"(Winzip command program 'C:\Program Files\WinZip\WZUNZIP.EXE' doesn't exist.)"));
}

TEST_F(Compression, PkzipAddsItemAfterItemWithTheirPaths)
{
    // The command runs inside source, so ../set.twb lands in work.
    const auto add = [&](const QString& item) {
        return run_for_exit_status(fmt("pkzip.exe -P ../set.twb %1", item), {}, source).succeeded();
    };
    file_system().make_folder(source / "empty");
    // An empty folder's pattern succeeds and adds nothing, while a missing file named outright
    // fails. The listing below shows that QTB_TAB.DBF is stored as spelled on disk, and that
    // sub/inner.txt, added twice, appears once.
    EXPECT_TRUE(add("empty/*.*") && add("sub/*.*") && add("QTB_TAB.DBF") && add("sub/inner.txt"));
    EXPECT_FALSE(add("missing.dbf"));
    EXPECT_EQ(output_of("unzip", {"-Z1", (work / "set.twb").text()}), "sub/inner.txt\nqtb_tab.dbf\n");
}

TEST_F(Compression, APasswordOpensWhatTheOtherToolSealed)
{
    const QString password = "p@s:w/\"d >";
    ASSERT_TRUE(seven_zip_zip_folder(source, work / "a.zip", password));
    EXPECT_FALSE(seven_zip_unzip_file(work / "a.zip", work / "out/"));
    ASSERT_TRUE(zip_library_unzip_file(work / "a.zip", work / "out/", true, password));
    // The file lay in sub/ but is expected directly in out/, so its folder is dropped along the
    // way.
    EXPECT_EQ(read_file(work / "out/inner.txt"), "inner");
}

} // namespace
} // namespace tw::test
