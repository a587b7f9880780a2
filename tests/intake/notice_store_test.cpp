/*
 * Checks how stored notices are purged, opened and laid out. The tests work on pub.pub_ref_tab and
 * on the table files that its rows name: add_notice stores a notice, NoticeFiles gives the paths
 * of its tables, and the purges act on the row that was added last. Where a test needs damage, it
 * does it to those files or to the row before the call it checks.
 */
#include "intake/notice_actions.h"
#include "intake/notice_store.h"
#include "package.h"
#include "platform/base/files.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

using NoticeStore = ProgramFolder;

TEST_F(NoticeStore, PurgesANoticeWithWhateverIsLeftOfItsTables)
{
    add_notice(notice_of("106-1"));
    // One reference begins with the other, and only the longer one may go, with its row and its
    // files.
    const NoticeFiles files(add_notice(notice_of("106-192")));
    EXPECT_EQ(files.product_ranges.text(), (folder / "database/i106-192.dbf").text());
    erase_table(files.documents);
    write_file(files.history, "damaged");

    {
        // A table in use stops the purge before the row or the items table is removed. The end of
        // the block closes it, so that the next purge can run.
        const Table in_use = Table::open(files.destinations);
        EXPECT_FALSE(purge_sol_notice(pub.pub_ref_tab));
        EXPECT_TRUE(files.items.exists() && find_notice("106-192"));
    }
    EXPECT_THAT(
        purge_sol_notice(pub.pub_ref_tab), completes(0, "106-192 has been purged from the database."));
    EXPECT_FALSE(find_notice("106-192"));
    // mid(1) drops the letter in front of the reference: i106-1 gives 106-1.
    for (const FolderEntry& entry : list_folder(get_table_folder()))
        EXPECT_EQ(entry.path.stem().mid(1), "106-1");
}

TEST_F(NoticeStore, APurgeNeverReachesOutOfTheTableFolder)
{
    // Seen from the table folder, this name leads to dec_tab.dbf in the program folder. The purge
    // succeeds but leaves that file alone.
    add_notice(notice_of("1-a")).set("phs_file", "../dec_tab");
    EXPECT_TRUE(purge_sol_notice(pub.pub_ref_tab));
    EXPECT_TRUE((folder / "dec_tab.dbf").exists());
}

TEST_F(NoticeStore, AsksBeforeAPurgeUntilThatIsSwitchedOff)
{
    QStringList asked;
    const auto decline = [&](const QString& reference) {
        asked << reference;
        return false;
    };
    EXPECT_THAT(purge_current_notice(decline), completes(1, "No reference selected"));
    add_notice(notice_of("1-a"));
    EXPECT_THAT(purge_current_notice(decline), completes(1, "Request cancelled."));
    // The later setting holds: after NO the purge runs without calling decline, so `asked` keeps
    // its single entry.
    purefcfm("yes");
    purefcfm("NO");
    EXPECT_TRUE(purge_current_notice(decline));
    EXPECT_THAT(purge_current_notice(decline), completes(1, "No reference selected"));
    EXPECT_EQ(asked, QStringList{"1-a"});
}

TEST_F(NoticeStore, OpensOnlyItemsThatAreTheNoticesOwn)
{
    Row notice = add_notice(notice_of("1-a"));
    const NoticeFiles files(notice);
    EXPECT_EQ(open_notice_items(notice)->order(), "item");

    // 1-ab begins with 1-a, the reference that the items belong to, so a comparison by prefix
    // would accept them.
    notice.set("ref_no", "1-ab");
    EXPECT_THAT(open_notice_items(notice).completion(), completes(1, "Notice 1-ab, 1-a not found. (2103)"));
    notice.set("ref_no", "1-a");
    erase_file(files.items.with_extension("cdx"));
    EXPECT_FALSE(open_notice_items(notice));
    erase_table(files.items);
    EXPECT_THAT(open_notice_items(notice).completion(),
        completes(1, "Unable to open sol file " + files.items.text()));

    erase_table(files.product_ranges);
    EXPECT_TRUE(open_or_build_a17(files.product_ranges, Access::shared).has_tag("trn_id_a17"));
}

TEST_F(NoticeStore, TheSandboxsSamplesHaveTheColumnsAndTagsOfTheTestsOwnNotices)
{
    const std::vector<Path> own = NoticeFiles(add_notice({})).all();
    const std::vector<Path> sample = NoticeFiles(import_sample_notice(30)).all();
    // all() lists the tables of both notices in the same order, so one index pairs tables of the
    // same kind.
    for (size_t index = 0; index < own.size(); ++index) {
        const Table ours = Table::open(own[index]);
        const Table theirs = Table::open(sample[index]);
        EXPECT_TRUE(ours.layout() == theirs.layout()) << index;
        EXPECT_THAT(ours.tag_names(), testing::UnorderedElementsAreArray(theirs.tag_names()));
        for (const QString& tag : theirs.tag_names())
            EXPECT_EQ(theirs.rows_by(tag).count(), theirs.count());
        EXPECT_FALSE(theirs.is_empty());
    }
    EXPECT_FALSE(Table::open(sample[3]).with_prefix("delivery", item_key(10'100'007)).is_empty());
}

} // namespace
} // namespace tw::test
