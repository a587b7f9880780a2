/*
 * Packs, tests and unpacks archives in a temporary folder, and checks both the files left on disk
 * and the error numbers. Python's zipfile serves as an independent second party: it reads what
 * pack_zip wrote, and it builds archives that pack_zip would not be asked for, with hostile names,
 * a link or a damaged member. One test measures instead whether timers keep running during long
 * steps.
 */
#include "platform/base/files.h"
#include "platform/zip/zip_archive.h"
#include "support/testing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstring>
#include <random>

namespace tw::test {
namespace {

struct Zip : testing::Test {
    /// Writes the archive with Python: "good.txt", then a member of that name and mode.
    void write_with(const QString& name, const QString& mode = "100644")
    {
        // The mode is read as octal and goes into the upper 16 bits of external_attr, where zip
        // keeps Unix modes; 120777 thus marks a symbolic link.
        python("import sys, zipfile\n"
               "member = zipfile.ZipInfo(sys.argv[2])\n"
               "member.external_attr = int(sys.argv[3], 8) << 16\n"
               "with zipfile.ZipFile(sys.argv[1], 'w') as archive:\n"
               "    archive.writestr('good.txt', 'good')\n"
               "    archive.writestr(member, 'new content')",
            {archive.text(), name, mode});
    }

    // Must stay the first of the three, since members are initialised in order of declaration and
    // the paths below are built from it.
    TempFolder folder;
    Path archive = folder / "archive.zip";
    Path out = folder / "out";
};

TEST_F(Zip, PacksAFolderThatOthersCanReadAndUnpacksIt)
{
    file_system().make_folder(folder / "in/deep");
    write_file(folder / "in/a.txt", QByteArray(600'000, 'a'));
    write_file(folder / "in/deep/b.txt", "");
    pack_zip(archive, zip_sources(folder / "in"));
    EXPECT_THAT(
        python("import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); print(z.testzip(), z.namelist())",
            {archive.text()}),
        contains("None ['a.txt', 'deep/b.txt']"));

    unpack_zip(archive, out);
    EXPECT_EQ(read_file(out / "a.txt").size(), 600'000);
    EXPECT_TRUE((out / "deep/b.txt").is_file());
    // Without the stored folders, deep/b.txt lands directly in out. The a.txt from the first
    // unpacking is already there and is no obstacle.
    unpack_zip(archive, out, StoredFolders::drop);
    EXPECT_TRUE((out / "b.txt").is_file());

    pack_zip(archive, {});
    EXPECT_TRUE(zip_members(archive).empty());
}

/// The longest that a timer waited while the step ran, as a screen would have waited for its repaint.
std::chrono::milliseconds longest_pause_of_timers(const std::function<void()>& step)
{
    QElapsedTimer since;
    since.start();
    qint64 longest = 0;
    QTimer timer;
    // restart returns the time since the previous tick and begins the next interval in one call.
    timer.callOnTimeout([&] { longest = std::max(longest, since.restart()); });
    timer.start(5);
    step();
    // Counts the stretch after the last tick. If the step never lets the timer fire, its whole
    // length is caught here.
    longest = std::max(longest, since.elapsed());
    return std::chrono::milliseconds(longest);
}

TEST_F(Zip, TimersRunWhileALargeArchiveIsPackedTestedAndUnpacked)
{
    QFile bulk((folder / "in/bulk.dbf").resolved());
    file_system().make_folder(folder / "in");
    ASSERT_TRUE(bulk.open(QIODevice::WriteOnly));
    // Random bytes, which deflate slowly and to no gain: a good part of a second for each step.
    std::mt19937_64 noise(7);
    // May stay uninitialised because the loop fills it completely: 1,048,576 is a multiple of 8.
    QByteArray piece(1024 * 1024, Qt::Uninitialized);
    for (int count = 0; count < 16; ++count) {
        for (qsizetype at = 0; at < piece.size(); at += 8) {
            const std::uint64_t bits = noise();
            std::memcpy(piece.data() + at, &bits, 8);
        }
        bulk.write(piece);
    }
    bulk.close();

    using namespace std::chrono_literals;
    const auto prompt = 100ms;
    EXPECT_LT(longest_pause_of_timers([&] { pack_zip(archive, zip_sources(folder / "in")); }), prompt);
    EXPECT_LT(longest_pause_of_timers([&] { test_zip(archive); }), prompt);
    EXPECT_LT(longest_pause_of_timers([&] { unpack_zip(archive, out); }), prompt);
    EXPECT_EQ(QFile((out / "bulk.dbf").resolved()).size(), 16 * 1024 * 1024);
}

TEST_F(Zip, NeedsThePasswordThatItWasPackedWith)
{
    write_file(folder / "a.txt", "secret");
    pack_zip(archive, {{folder / "a.txt"}}, "open sesame");
    // Without the password the archive is reported as damaged, not under an error number of its
    // own.
    EXPECT_EQ(error_of([&] { test_zip(archive); }), ErrorNumber::file_damaged);
    unpack_zip(archive, out, StoredFolders::keep, "open sesame");
    EXPECT_EQ(read_file(out / "a.txt"), "secret");
}

TEST_F(Zip, RefusesAnUnsafeArchiveBeforeWritingAnything)
{
    // Steps up with either kind of slash, absolute paths of both systems, and a link.
    const std::pair<QString, QString> members[] = {{"../x", "100644"}, {"a\\..\\..\\x", "100644"},
        {"/tmp/x", "100644"}, {"C:\\x", "100644"}, {"link", "120777"}};
    for (const auto& [name, mode] : members) {
        write_with(name, mode);
        EXPECT_EQ(error_of([&] { unpack_zip(archive, out); }), ErrorNumber::file_damaged) << qPrintable(name);
        // good.txt comes first in the archive, so a missing out folder proves that the names were
        // checked before the first member was written.
        EXPECT_FALSE(out.exists());
    }
}

TEST_F(Zip, NeverWritesThroughALink)
{
    file_system().make_folder(out);
    write_file(folder / "outside.txt", "old");
    QFile::link((folder / "outside.txt").text(), (out / "file").text());
    QFile::link(folder.path().text(), (out / "up").text());

    // Here the link is the target itself: it is replaced by a real file, and outside.txt keeps its
    // text. In the second archive the link is a folder on the way, and unpacking fails.
    write_with("file");
    unpack_zip(archive, out);
    write_with("up/outside.txt");
    EXPECT_EQ(error_of([&] { unpack_zip(archive, out); }), ErrorNumber::file_failure);
    EXPECT_EQ(read_file(out / "file"), "new content");
    EXPECT_EQ(read_file(folder / "outside.txt"), "old");
}

TEST_F(Zip, ADamagedMemberLeavesTheOldFile)
{
    write_with("a.txt");
    // Both texts have 11 characters and the member is stored uncompressed, so the archive's
    // offsets still hold and only the checksum is wrong.
    write_file(archive, read_file(archive).replace("new content", "bad content"));
    file_system().make_folder(out);
    write_file(out / "a.txt", "old");

    EXPECT_EQ(error_of([&] { test_zip(archive); }), ErrorNumber::file_damaged);
    EXPECT_EQ(error_of([&] { unpack_zip(archive, out); }), ErrorNumber::file_damaged);
    EXPECT_EQ(read_file(out / "a.txt"), "old");
    // The old a.txt and good.txt, which was unpacked before the damage was met; no partial file is
    // left beside them.
    EXPECT_EQ(list_folder(out).size(), 2);
}

} // namespace
} // namespace tw::test
