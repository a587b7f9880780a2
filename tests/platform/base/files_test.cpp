/*
 * Tests file access by paths that ignore case and accept backslashes, on a file system that may do
 * neither. It also checks that replacing a file is all or nothing, and that links are not followed
 * when writing or erasing. Temporary folders keep the tests apart.
 */
#include "platform/base/files.h"
#include "support/testing.h"

#include <QFile>

namespace tw::test {

TEST(Path, FindsAndWritesOverTheSpellingThatIsThere)
{
    const TempFolder folder;
    file_system().make_folder(folder / "Data");
    EXPECT_FALSE((folder / "data\\a.fpt").exists());

    // Made behind the program's back, after the folder has been listed.
    output_of("touch", {(folder / "Data/A.FPT").text()});
    // The lookup must notice the new file and use its spelling; otherwise a second file, a.fpt,
    // would appear beside A.FPT and the count below would be 2.
    replace_file(folder / "DATA\\a.fpt", "new");

    const auto entries = list_folder(folder / "data");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].path.name(), "A.FPT");
    EXPECT_EQ(read_file(entries[0].path), "new");
    EXPECT_TRUE(erase_file(folder / "data/a.fpt"));
    EXPECT_FALSE((folder / "data/A.fpt").exists());
}

TEST(Path, ABareNameCannotLeaveItsFolder)
{
    EXPECT_TRUE(is_bare_name("s106-192.dbf"));
    // Either kind of slash, a drive colon, a control character, the parent folder and an empty
    // name are all refused.
    for (const char* name : {"", "..", "../a", "a\\b", "C:a", "a\nb"})
        EXPECT_FALSE(is_bare_name(name)) << name;
}

TEST(Files, AFailedReplacementLeavesTheOldContentAndNothingElse)
{
    // Only the rename fails here; the rest of the file system works, so the new content can be
    // written before the replacement breaks off.
    struct NoRename : FileSystem {
        void rename(const Path&, const Path&) override { throw Error(ErrorNumber::file_failure, "Refused."); }
    } failing;
    const TempFolder folder;
    write_file(folder / "prices", "old");
    // Both paths mean the same file, and copying it onto itself must not empty it.
    replace_with_copy(folder / "prices", folder / "PRICES");
    EXPECT_EQ(error_of([&] { replace_with_copy(folder / "missing", folder / "prices"); }),
        ErrorNumber::file_missing);

    const Substitute<FileSystem> in_place(failing);
    EXPECT_EQ(error_of([&] { replace_file(folder / "prices", "new"); }), ErrorNumber::file_failure);
    EXPECT_EQ(read_file(folder / "prices"), "old");
    // A count of one shows that the unfinished new content was removed too.
    EXPECT_EQ(list_folder(folder.path()).size(), 1u);
}

TEST(Files, NothingIsWrittenOrErasedThroughALink)
{
    const TempFolder outside;
    const TempFolder folder;
    write_file(outside / "kept", "kept");
    QFile::link(outside.path().text(), (folder / "to folder").text());
    QFile::link((outside / "kept").text(), (folder / "to file").text());

    EXPECT_EQ(error_of([&] { write_file(folder / "to file", "lost"); }), ErrorNumber::file_failure);
    // Erasing the folder takes away the links themselves and leaves what they point to.
    erase_folder(folder.path());
    EXPECT_FALSE(folder.path().exists());
    EXPECT_EQ(read_file(outside / "kept"), "kept");
}

} // namespace tw::test
