#include "intake/notice_actions.h"
#include "intake/notice_store.h"
#include "package.h"
#include "platform/base/files.h"
#include "support/fatal_file_system.h"
#include "support/faulty_file_system.h"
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

/// The table files of the folder that the program cannot open, or that lack a memo or index file that their
/// header asks for. Those that the running program holds for itself are left out.
QStringList unopenable_tables(const Path& folder)
{
    const QStringList held{"notices.dbf", "qta_tab.dbf", "qtb_tab.dbf"};
    QStringList unopenable;
    for (const FolderEntry& entry : list_folder(folder)) {
        const Path file = entry.path;
        if (entry.is_folder || !file.has_extension("dbf") || held.contains(file.name()))
            continue;
        const char flags = read_file(file).mid(28, 1).front();
        const bool lacks_index = (flags & 0x01) && !file.with_extension("cdx").is_file();
        const bool lacks_memos = (flags & 0x02) && !file.with_extension("fpt").is_file();
        if (lacks_index || lacks_memos || error_of([&] { Table::open(file).close(); }))
            unopenable << file.name();
    }
    return unopenable;
}

using Luck = std::function<bool(const Path&)>;

TEST_P(InterruptedImport, APowerCutLeavesEveryFiledTableWholeAndALaterImportFilesTheRest)
{
    putkey("table sub_directory", GetParam());
    add_notice(notice_of("1-a", "OLD"));
    Package package;
    package.with_notice(notice_of("1-a", "NEW")).with_notice(notice_of("2-a"));
    const QByteArray package_bytes = read_file(package.write(folder / package_name));
    stop();
    const TempFolder before;
    copy(folder, before);
    const Path tables = folder / (QString(GetParam()) + '/');

    // What was not synced is lost, or a folder's names are kept but not the data of its files, or only a
    // table file's name is kept, as where a disk writes the changes of a folder out of order.
    const struct {
        const char* cut;
        Luck is_lucky;
        Luck keeps_name;
    } cuts[] = {
        {"nothing kept", {}, {}},
        {"names kept", [](const Path& path) { return path.name().isEmpty(); }, {}},
        {"table names kept", {}, [](const Path& path) { return path.has_extension("dbf"); }},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.cut);
        bool has_failed = true;
        for (int call = 1; has_failed && !HasFailure(); ++call) {
            SCOPED_TRACE(call);
            stop();
            copy(before, folder);
            {
                ASSERT_TRUE(restart());
                FaultyFileSystem disk;
                disk.fail_from(call);
                std::ignore = error_of([] { std::ignore = import_notice(); });
                has_failed = disk.has_failed();
                // A dead disk takes nothing more.
                std::ignore = error_of([&] { stop(); });
                pub = {};
                disk.cut_power(cut.is_lucky, cut.keeps_name);
            }
            ASSERT_THAT(restart().completion().code(), 0);
            EXPECT_THAT(unopenable_tables(tables), testing::IsEmpty());

            // The same package again files what the cut left unfiled.
            write_file(folder / package_name, package_bytes);
            EXPECT_TRUE(import_notice());
            EXPECT_EQ(first_item_of("1-a"), "NEW");
            EXPECT_EQ(first_item_of("2-a"), "GASKET");
            EXPECT_THAT(unopenable_tables(tables), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, InterruptedImport, testing::Values("database", ""));

} // namespace
} // namespace tw::test
