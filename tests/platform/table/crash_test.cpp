/*
 * Checks that changes to tables outlive failed file calls and power cuts either whole or not at
 * all. The constructor builds two original tables; a try copies them to a working folder, opens
 * the journal and both tables on a FaultyFileSystem, makes file calls fail during the work, cuts
 * the power and starts again. What is then found is compared, as text from content_of, with the
 * content before and after an undisturbed run. The faulty disk must be in place before start, and
 * is told to fail after it, so that calls are counted from the work.
 */
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/table/transaction.h"
#include "sample.h"
#include "support/faulty_file_system.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace tw::test {
namespace {

using Luck = std::function<bool(const Path&)>;

/// What a power cut may spare of all that was not synced.
const Luck lucks[] = {
    [](const Path&) { return false; },
    [](const Path&) { return true; },
    [](const Path& path) { return path.name().isEmpty(); },
    [](const Path& path) { return path.name().startsWith("a.") || path.name().isEmpty(); },
    [](const Path& path) { return path.has_extension("jnl"); },
};

// Columns and records are counted so that add_columns and pack show up as changes. Rows are read
// through the name tag, so a wrong index shows too.
QString content_of(const Table& table)
{
    QString text = fmt("%1 columns, %2 records:", table.layout().size(), table.record_count());
    for (const Row row : table.rows_by("name"))
        text += fmt(" %1=%2", row.text("name"), row.text("notes"));
    return text + '\n';
}

/// Two tables, made afresh for each try.
class Crash : public testing::Test {
protected:
    using Work = std::function<void()>;

    Crash()
    {
        for (const char* name : {"a", "b"}) {
            Table table = with_names(Table::create(originals / name, parts), {"gone", "old", "older"});
            table.add_tag({.name = "name", .unique = true});
            table.row_at(0).mark_deleted();
        }
    }
    // The journal is not a member, so it is closed here, before the folder it lies in is removed
    // with the members.
    ~Crash() override { close_journal(); }

    void start()
    {
        // The journal comes first, so that whatever a cut left behind can be settled before either
        // table is read.
        open_journal(folder);
        a = Table::open(folder / "a");
        b = Table::open(folder / "b");
    }

    void start_afresh()
    {
        // Tables and journal let go of their files before the folder is erased. The originals are
        // copied, not rebuilt, so tries start from the same bytes.
        a = b = {};
        close_journal();
        erase_folder(folder);
        file_system().make_folder(folder);
        for (const FolderEntry& entry : list_folder(originals.path()))
            write_file(folder / entry.path.name(), read_file(entry.path));
    }

    /// The journal must serve wherever the folder is found at the next start.
    void move_folder()
    {
        // Just one of the two names exists at a time, so the target of the rename is free.
        const QString moved = scratch.filePath(folder.text().endsWith("moved/") ? "program/" : "moved/");
        ASSERT_TRUE(QDir().rename(folder.text(), moved));
        folder = moved;
    }

    QString content() const { return content_of(a) + content_of(b); }

    std::pair<QString, QString> before_and_after(const Work& work)
    {
        start_afresh();
        start();
        const QString before = content();
        work();
        return {before, content()};
    }

    void change_both()
    {
        // Covers an update in place, appends, a memo of 9,000 letters and a deletion, spread over
        // both tables, so that a transaction kept by half shows in the content.
        Transaction transaction;
        a.row_at(0).update({{"name", "new"}, {"notes", "In place"}});
        a.append({{"name", "added"}, {"notes", QString(9000, 'n')}});
        b.row_at(1).mark_deleted();
        with_names(b, {"x", "y"});
        transaction.commit();
    }

    void expect_old_or_new_after_every_cut(const Work& work)
    {
        const auto [before, after] = before_and_after(work);
        ASSERT_NE(before, after);
        for (const Luck& luck : lucks) {
            bool has_failed = true;
            // If the work makes 10 calls, tries 1 to 10 fail from that call on. Try 11 meets no
            // failure, has its power cut after finished work, and ends the loop.
            for (int call = 1; has_failed; ++call) {
                start_afresh();
                FaultyFileSystem disk;
                start();
                disk.fail_from(call);
                const bool is_done = !error_of(work);
                a = b = {};
                // Asked after the tables are released, so that failures in calls made on closing
                // count too.
                has_failed = disk.has_failed();
                disk.cut_power(luck);
                move_folder();
                start();
                // Work that reported success must be found done. After an error both contents are
                // right, as the change may have been kept before the failing call.
                ASSERT_TRUE(content() == after || (content() == before && !is_done)) << "call " << call;
            }
        }
    }

    // In memory where the system offers that: these tests sync thousands of times.
    QTemporaryDir scratch{(QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath()) + "/crash"};
    // Must be declared after scratch, from which it is built. move_folder compares the ending with
    // its slash.
    Path folder = scratch.filePath("program/");
    TempFolder originals;
    Table a, b;
};

TEST_F(Crash, APowerCutLeavesATransactionWhollyOldOrWhollyNew)
{
    expect_old_or_new_after_every_cut([&] { change_both(); });
}

TEST_F(Crash, APowerCutLeavesATableAndItsMemosTogether)
{
    // These operations affect the table and its memo file together. Records refer to memos by
    // their place in that file, so an old file beside a new one would yield wrong texts.
    expect_old_or_new_after_every_cut([&] { a.pack(); });
    expect_old_or_new_after_every_cut([&] { a.add_columns({column::memo("more")}); });
    expect_old_or_new_after_every_cut([&] {
        a.change_columns(
            {column::memo("notes").or_null(), column::text("more", 3).or_null()}, TableFormat::current);
    });
    expect_old_or_new_after_every_cut([&] { a.clear(); });
}

TEST_F(Crash, AFailedCallChangesNothingAndTheWorkCanBeDoneAgain)
{
    const auto [before, after] = before_and_after([&] { change_both(); });
    for (const auto fail : {&FaultyFileSystem::fail_once, &FaultyFileSystem::fail_from}) {
        for (const bool has_journal : {true, false}) {
            for (int call = 1;; ++call) {
                SCOPED_TRACE(call);
                start_afresh();
                FaultyFileSystem disk;
                start();
                if (!has_journal)
                    close_journal();
                (disk.*fail)(call);
                const auto failure = error_of([&] { change_both(); });
                disk.mend();
                if (!failure)
                    break;
                ASSERT_EQ(content(), before);
                // Odd tries reopen everything before the second attempt; even ones go on with the
                // tables that saw the failure. Here start also opens the journal again in the
                // rounds that had closed it.
                if (call % 2) {
                    a = b = {};
                    start();
                    ASSERT_EQ(content(), before);
                }
                change_both();
                a = b = {};
                disk.cut_power();
                start();
                ASSERT_EQ(content(), after);
            }
        }
    }
}

TEST_F(Crash, ARealWriteLimitChangesNothing)
{
    start_afresh();
    start();
    const QString before = content();
    // With the signal ignored, a write beyond the limit returns an error instead of ending the
    // process. Just the soft limit is lowered below, so it can be raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // The first stops the journal, the second the memo file.
    for (const rlim_t size : {100, 8000}) {
        const rlimit limit{size, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto failure = error_of([&] { change_both(); });
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(failure, ErrorNumber::file_failure);
        EXPECT_EQ(content(), before);
        for (const char* name : {"a.dbf", "a.fpt", "b.dbf", "b.fpt"})
            EXPECT_EQ(read_file(folder / name), read_file(originals / name)) << name;
    }
}

TEST_F(Crash, ATagOutlivesACrashButItsKeysAreNotTrusted)
{
    start_afresh();
    FaultyFileSystem disk;
    start();
    a.add_tag({"id", "id", Direction::descending});
    with_names(a, {"new"});
    // From here on file calls fail, so closing the tables cannot write anything more.
    disk.fail_from(1);
    a = b = {};
    disk.cut_power();

    start();
    // Record 1 was marked deleted in the constructor, and 4 is the row added before the cut.
    EXPECT_THAT(ids(a.rows_by("id")), testing::ElementsAre(4, 3, 2));
}

TEST_F(Crash, AnUnchangedTableWritesNothing)
{
    start_afresh();
    // Put in place before start, so writes made on opening are counted as well as those on
    // closing.
    const FaultyFileSystem disk;
    start();
    a.add_tag({.name = "name", .unique = true});
    a.set("name", a.text("name"));
    {
        const Transaction abandoned;
        with_names(b, {"new"});
    }
    close_all_tables();
    EXPECT_EQ(disk.changes(), 0);
}

} // namespace
} // namespace tw::test
