/*
 * Tries the helpers that read, write, copy, list and purge files, on a temporary folder kept apart
 * from the folder of the running program. The fixture's make writes files that contain their own
 * path, so a lost or exchanged file shows in its content. Listings are reduced by rows_of to a
 * level and a short path, which makes their order easy to compare.
 */
#include "core/file_utilities.h"
#include "core/folder_listing.h"
#include "platform/base/files.h"
#include "support/program/program_folder.h"

#include <QFile>

namespace tw::test {
namespace {

class FileUtilities : public ProgramFolder {
protected:
    void make(const QStringList& files) const
    {
        for (const QString& name : files) {
            file_system().make_folder((work / name).folder());
            write_file(work / name, name.toUtf8());
        }
    }

    /// Each row as its level and its path below the work folder.
    QStringList rows_of(const Table& listing) const
    {
        QStringList rows;
        for (const Row row : listing.rows()) {
            // Cuts the work folder off by its length, so file c in folder b at level 2 reads "2
            // b/c".
            const QString below = row.text("folder_c79").mid(work.path().text().size());
            rows << fmt("%1 %2%3", row.integer("lvl_no_c79"), below, row.text("filnam_c79"));
        }
        return rows;
    }

    TempFolder work;
};

TEST_F(FileUtilities, EveryByteSurvivesAsText)
{
    QByteArray bytes;
    // Counts in an int, because an 8-bit counter could never reach 256 and the loop would not end.
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    write_file(work / "bytes", bytes);

    EXPECT_EQ(read_file(*data_to_file(filename_to_data(work / "bytes"))), bytes);
    EXPECT_EQ(file_name_to_size(work / "missing"), -1);
    // The folder no/ does not exist, so none of the three bytes can be written.
    EXPECT_THAT(data_to_file("abc", work / "no/file").completion(),
        completes(1, fmt("Did not write all 3 bytes to %1", work / "no/file")));
}

TEST_F(FileUtilities, NoCopyLosesItsTarget)
{
    make({"target"});
    EXPECT_THAT(copy_file_to(work / "missing", work / "target"),
        completes(1,
            fmt("Unable to copy '%1missing' to '%1target'. File '%1missing' does not exist.", work.path())));
    // Both spellings name one file. Erasing the target before copying would destroy the source as
    // well.
    EXPECT_TRUE(copy_file_to(work / "TARGET", work / "target"));
    EXPECT_EQ(read_file(work / "target"), "target");

    // The running program holds this table open, so it cannot be erased to make room for the copy.
    const Path open_table = folder / "trninfo.dbf";
    EXPECT_THAT(
        copy_file_to(work / "target", open_table), completes(1, fmt("Can't erase '%1'.", open_table)));
    EXPECT_FALSE(copy_file_wait_retry(work / "target", open_table, true));
    EXPECT_TRUE(dialogs.notices.isEmpty());
}

TEST_F(FileUtilities, TheRetryingCopyGivesUpAfterTenTries)
{
    const TestClock clock;
    make({"target"});
    const QString copy = fmt("'%1target' from '%1missing' failed.", work.path());

    EXPECT_THAT(copy_file_wait_retry(work / "missing", work / "target"), completes(1, "Copy " + copy));
    // One notice for each try, and the target still has its old content after the last.
    EXPECT_EQ(dialogs.notices.size(), 10);
    EXPECT_EQ(dialogs.notices.last(), "Try 10 of 10 to copy " + copy);
    EXPECT_EQ(read_file(work / "target"), "target");
}

TEST_F(FileUtilities, TheTwoListingsDifferInOrderAndLevels)
{
    make({"a.txt", "b/c", ".hidden/d"});
    // More than the 4,294,967,295 that fits in 32 unsigned bits, so a narrower size column would
    // show.
    QFile::resize((work / "a.txt").resolved(), 5'000'000'000);

    const Table listing = folder_to_c79_tab(work.path(), true);
    // This listing puts a folder after its contents and one level above them, and leaves out the
    // hidden folder.
    EXPECT_EQ(rows_of(listing), (QStringList{"1 a.txt", "2 b/c", "1 b/"}));
    EXPECT_EQ(listing.number("bsznum_c79"), 5'000'000'000);
    EXPECT_EQ(listing.text("bszdes_c79"), "5.0 GB");
    EXPECT_LT(std::abs(listing.time("modtme_c79").secsTo(now())), 60);

    EXPECT_EQ(rows_of(folder_to_c79_tab(work.path(), false, folder / "named.dbf")),
        (QStringList{"1 a.txt", "1 b/"}));
    EXPECT_TRUE(folder_to_c79_tab(work / "missing/", true).is_empty());
    file_system().make_folder(work / "empty/");
    EXPECT_TRUE(folder_to_c79_tab(work / "empty/", true).is_empty());
    EXPECT_EQ(rows_of(adir_to_c79_tab(work / "empty/", true)), (QStringList{"1 empty/"}));
    // The other listing puts the folder first, on the level of its contents. The pattern wants one
    // character before the dot, yet b and c match without a dot.
    EXPECT_EQ(rows_of(adir_to_c79_tab(work.path(), true, {}, "?.*")),
        (QStringList{"1 ", "1 a.txt", "2 b/", "2 b/c"}));
}

TEST_F(FileUtilities, APurgeSparesWhatIsLockedOrBehindALink)
{
    make({"temp/a", "temp/sub/.b", "temp/stuck/locked", "outside/kept"});
    QFile::setPermissions((work / "temp/stuck/locked").resolved(), QFile::ReadOwner);
    QFile::link((work / "outside").resolved(), (work / "temp/link").resolved());

    // A blank name must purge nothing at all, even with subfolders included.
    purge_dir(" ", true);
    purge_dir(work / "temp/link/", true);
    purge_dir(work / "temp");
    // The plain purge just above leaves subfolders alone.
    EXPECT_TRUE((work / "temp/sub/.b").exists());
    purge_dir(work / "temp", true, true);

    EXPECT_TRUE((folder / "test.zip").exists());
    // The locked file keeps its parent folders alive, and the file behind the link is untouched.
    EXPECT_EQ(rows_of(folder_to_c79_tab(work.path(), true)),
        (QStringList{"2 outside/kept", "1 outside/", "3 temp/stuck/locked", "2 temp/stuck/", "1 temp/"}));
}

} // namespace
} // namespace tw::test
