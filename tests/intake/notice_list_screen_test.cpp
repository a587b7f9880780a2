/*
 * Drives the notice list as a user would, through clicks, cell edits and the status line, and then
 * checks the notice table behind it. The list is filled by download or from a picked package, and
 * a purge takes effect in two steps: the notice is marked as deleted at once, and its record is
 * removed when the screen closes. Expected dialogs and screens are announced before the click that
 * opens them.
 */
#include "core/key_store.h"
#include "core/pub.h"
#include "intake/screens/notice_list_screen.h"
#include "support/faulty_file_system.h"
#include "support/program/program_screens.h"
#include "support/program/sample_notices.h"
#include "support/program/sandbox.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using NoticeList = ProgramScreens;

TEST_F(NoticeList, FillsByDownloadAndByImport)
{
    // The settings are not stored yet, so that the first download click can show the request for
    // an account.
    const Sandbox sandbox({"web"});
    NoticeListScreen screen("Notice database is empty.");
    user.visit(screen, [&] {
        EXPECT_EQ(user.status_colour(), Qt::yellow);
        user.click("View Notice");
        EXPECT_EQ(user.status(), "Notice database is empty.");
        user.click("Download Notices");
        EXPECT_EQ(user.status(), "Use the Tarnwick:Company SetUp form to define your Login & Password.");

        sandbox.store_settings();
        user.click("One new");
        user.click("Download Notices");
        EXPECT_EQ(user.column("Reference").size(), 1);
        user.click("All new");
        user.click("Download Notices");
        EXPECT_THAT(user.status(), contains(" new solicitation files downloaded & imported."));
        EXPECT_EQ(user.focused(), "Notices");
        user.look("notice-list");

        write_sample_package(folder / "picked.twz", 3, 900);
        dialogs.expect_picker(folder / "picked.twz");
        user.click("Import Notice");
        EXPECT_TRUE(user.column("Reference").contains("900-417"));
    });
}

TEST_F(NoticeList, SortsEditsViewsAndPurges)
{
    // The dates and references are chosen so that newest first, oldest first and by reference give
    // three different orders.
    add_notice({.reference = "101-1", .date = {2026, 3, 2}});
    add_notice({.reference = "103-1", .date = {2026, 3, 1}});
    add_notice({.reference = "102-1", .date = {2026, 3, 3}});
    // This hook stands in for the form and fails with the reference it was given, which brings
    // that reference to the status line.
    notice_list_hooks.ref_no_to_sol_form = [](const QString& reference) {
        return fail("Asked for %1", reference);
    };

    NoticeListScreen screen(" ");
    user.visit(screen, [&] {
        EXPECT_THAT(user.column("Reference"), ElementsAre("102-1", "101-1", "103-1"));
        user.double_click_header("Items");
        EXPECT_EQ(user.status(), "Not sortable.");
        user.double_click_header("Dated");
        EXPECT_THAT(user.column("Reference"), ElementsAre("103-1", "101-1", "102-1"));
        user.double_click_header("Reference");
        // Rows count from 0, so after the sort by reference row 2 is 103-1 and row 1 is 102-1.
        user.type_in_cell(2, "Our Reference", "Job 7");
        user.double_click_cell(1, "Reference");
        EXPECT_EQ(user.status(), "Asked for 102-1");

        user.expect_screen("purge notice confirmation", [&] {
            EXPECT_TRUE(user.sees("Purge reference 102-1 without undo?"));
            user.look("notice-purge");
            // The tick is kept even though the answer is no, so the second purge runs without
            // asking.
            user.click("Do not ask for purge reference confirmation any more.");
            user.click("no don't do it");
        });
        user.click("Purge Notice");
        EXPECT_EQ(user.status(), "Request cancelled.");
        user.click("Purge Notice");
        EXPECT_EQ(user.status(), "102-1 has been purged from the database.");
        EXPECT_THAT(user.column("Our Reference"), ElementsAre("", "Job 7"));
        // The selection stays at row 1, where 103-1 has moved up into the place of the purged
        // notice.
        EXPECT_EQ(user.current_row("Reference"), 1);
    });
    EXPECT_EQ(pub.pub_ref_tab.record_count(), 2);
}

TEST_F(NoticeList, APurgeStandsWhenTheListCannotBeCompacted)
{
    add_notice({.reference = "101-1"});
    add_notice({.reference = "102-1", .date = {2026, 3, 10}});
    putkey("confirm notice purge", "no");

    FaultyFileSystem disk;
    NoticeListScreen screen(" ");
    user.visit(screen, [&] {
        user.click("Purge Notice");
        EXPECT_EQ(user.status(), "102-1 has been purged from the database.");
        // Writes are refused only after the purge has been stored, so the fault hits the
        // compacting that follows when the screen closes.
        disk.refuse_writes("notices");
    });
    EXPECT_TRUE(disk.has_failed());
    // record_count still includes the deleted record, while count leaves it out: 2 against 1 shows
    // a purge that holds without compacting.
    EXPECT_EQ(pub.pub_ref_tab.record_count(), 2);
    EXPECT_EQ(pub.pub_ref_tab.count(), 1);
}

} // namespace
} // namespace tw::test
