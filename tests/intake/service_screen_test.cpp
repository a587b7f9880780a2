/*
 * Drives the service screen through a scripted user, from notices put in the store to the texts
 * that the user reads on its pages. The first test selects notices and items and walks the item
 * texts; the second imports a notice over the shown one and then purges it. Notices must be stored
 * before the screen is visited, and an expected dialog must be announced before the click that
 * raises it.
 */
#include "intake/notice_store.h"
#include "intake/screens/service_screen.h"
#include "support/program/program_screens.h"
#include "support/program/sample_notices.h"
#include "support/test_printers.h"

namespace tw::test {
namespace {

using Service = ProgramScreens;

TEST_F(Service, ShowsTheCurrentNoticesItemsAndStepsThroughThem)
{
    // Erasing the items table leaves the notice listed but impossible to open, which the last
    // steps of this test rely on.
    erase_table(NoticeFiles(add_notice({.reference = "99-1", .date = {2026, 1, 1}})).items);
    // The reference 101-41 is also the beginning of 101-417, so the lone GASKET below shows that
    // items are found by the whole reference.
    add_notice({.reference = "101-41", .date = {2026, 1, 2}, .items = {{{"desc", "GASKET"}}}});
    import_sample_notice();
    TestPrinters printers;
    ServiceScreen screen(" ");
    user.visit(screen, [&] {
        user.look("service-notices");
        user.click("View Notice");
        EXPECT_EQ(user.title(), "Tarnwick 101-417 solicitation summary");
        // Marks the third row, then goes back to the first. With "selected" on, the first "next"
        // therefore jumps from item 1 to item 3, and the second finds nothing further and stays
        // there.
        user.click_cell(2, "S");
        user.click_cell(0, "Item");
        user.look("service-summary");

        user.click("Solicitation Text");
        EXPECT_FALSE(user.is_enabled("prior"));
        user.click("selected");
        user.click("next");
        user.click("next");
        EXPECT_EQ(user.status(), "No more 'selected' items.");
        EXPECT_EQ(user.text("item no"), "3");
        EXPECT_TRUE(user.is_checked("Select?"));
        user.look("service-text");
        user.click("print text");
        EXPECT_EQ(user.status(), "Your report has been printed.");
        EXPECT_THAT(printers.last_text(), contains("Item 3: "));

        user.click("Solicitation Notices");
        user.click_cell(1, "Reference");
        user.click("Solicitation Summary");
        EXPECT_THAT(user.column("Description"), testing::ElementsAre("GASKET"));
        user.click("Solicitation Notices");
        user.click_cell(2, "Reference");
        user.click("View Notice");
        // A notice that cannot be opened leaves the user on the list instead of an empty summary.
        EXPECT_THAT(user.status(), contains("Unable to open sol file "));
        EXPECT_EQ(user.page(), "Solicitation Notices");
    });
}

TEST_F(Service, ReplacesAndPurgesTheNoticeThatItShows)
{
    import_sample_notice(5);
    // With this setting at NO the purge below runs without a dialog being expected for it.
    putkey("confirm notice purge", "NO");
    ServiceScreen screen(" ");
    user.visit(screen, [&] {
        user.click("View Notice");
        user.click("Solicitation Notices");
        write_sample_package(folder / "Tarnwick.twz", 8);
        dialogs.expect("101-417", Answer::yes);
        user.click("Import Notice");
        user.click("View Notice");
        EXPECT_EQ(user.column("Item").size(), 8);

        user.click("Solicitation Notices");
        user.click("Purge Notice");
        EXPECT_EQ(
            user.status(), "101-417 has been purged. Please exit & re-run Tarnwick to view other notices.");
        // After the purge there is no notice left to show, so the page for its texts must be
        // closed to the user as well.
        EXPECT_FALSE(user.is_enabled("Solicitation Text"));
        EXPECT_EQ(pub.pub_ref_tab.record_count(), 0);
    });
}

} // namespace
} // namespace tw::test
