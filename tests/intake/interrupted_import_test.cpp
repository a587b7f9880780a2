#include "intake/notice_actions.h"
#include "intake/notice_store.h"
#include "package.h"
#include "platform/base/files.h"
#include "support/fatal_file_system.h"
#include "support/program/program_folder.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace tw::test {
namespace {

struct AlwaysYes : Dialogs {
    Answer ask(const Question&) override { return Answer::yes; }
};

/// The parameter is the table sub-folder.
struct InterruptedImport : ProgramFolder, testing::WithParamInterface<const char*> {
    void copy(const TempFolder& from, const TempFolder& to)
    {
        for (const FolderEntry& entry : list_folder(to.path()))
            std::filesystem::remove_all(entry.path.text().toStdString());
        using Option = std::filesystem::copy_options;
        std::filesystem::copy(from.path().text().toStdString(), to.path().text().toStdString(),
            Option::recursive | Option::copy_symlinks);
    }

    /// False when the import ended before that step.
    bool import_killed_at(int step)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            FatalFileSystem fatal(step);
            const Substitute<FileSystem> in_place(fatal);
            ::_exit(restart() && import_notice() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0);
        return WIFSIGNALED(status);
    }

    AlwaysYes yes;
    Substitute<Dialogs> answering{yes};
};

TEST_P(InterruptedImport, LeavesAProgramThatStartsAndNoticesThatOpen)
{
    putkey("table sub_directory", GetParam());
    add_notice(notice_of("1-a", "OLD")).set("our_ref", "mine");
    const QDate new_date(2026, 4, 1);
    Package package;
    package.with_notice(notice_of("1-a", "NEW", new_date)).without("i1-a.dbf").with_notice(notice_of("2-a"));
    package.with("dec_tab.dbf", read_file(folder / "dec_tab.dbf")).write(folder / package_name);
    stop();
    const TempFolder before;
    copy(folder, before);

    int step = 0;
    for (bool killed = true; killed && !HasFailure();) {
        stop();
        copy(before, folder);
        killed = import_killed_at(++step);

        SCOPED_TRACE(step);
        ASSERT_THAT(restart().completion().code(), 0);
        const Row replaced = find_notice("1-a").value();
        EXPECT_EQ(first_item_of("1-a"), replaced.date("ref_date") == new_date ? "NEW" : "OLD");
        EXPECT_EQ(replaced.text("our_ref"), "mine");
        EXPECT_TRUE(find_notice("2-a") ? first_item_of("2-a") == "GASKET" : killed);
        EXPECT_TRUE(find_notice("2-a") || (folder / package_name).exists());
    }
    EXPECT_GT(step, 50);
}

INSTANTIATE_TEST_SUITE_P(, InterruptedImport, testing::Values("database", ""));

} // namespace
} // namespace tw::test
