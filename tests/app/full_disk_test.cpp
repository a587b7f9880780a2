#include "app/menu_bars.h"
#include "contracts/contracts_fixture.h"
#include "core/program_hooks.h"
#include "core/start_up.h"
#include "intake/screens/notice_list_screen.h"
#include "platform/base/files.h"
#include "platform/sheet/table_export.h"
#include "platform/table/transaction.h"
#include "quotes/quote_store.h"
#include "support/faulty_file_system.h"
#include "support/program/quoting.h"
#include "support/program/sample_notices.h"
#include "support/user.h"
#include "viewer/item_export.h"

// A full disk is a failure that the user can mend. Each kind of store that meets one says what it did not
// save, keeps what was typed, loses nothing that was stored before, and works once there is room.
namespace tw::test {
namespace {

using testing::ElementsAre;

const QString wizard_title = "Quoting Tarnwick solicitation no 101-417 item";

class FullDisk;

struct Store {
    const char* kind;
    /// On the status line of the screen that stored, or in a box: its title, a line break and its text.
    const char* told;
    /// Stores with the disk full, checks that `told` is what the user sees, makes room and stores again.
    void (FullDisk::*steps)(const QString& told);
};

class FullDisk : public Quoting, public testing::WithParamInterface<Store> {
public:
    FullDisk()
    {
        // Every file goes through the disk from now on.
        EXPECT_TRUE(restart());
        make_notice();
        install_menu_bar("full_menu");
        program_hooks.install_menu_bar = [](const QString&) {};
        program_hooks.run_main_screen = [](const QString&, const QString& status) {
            NoticeListScreen(status).run_modal();
        };
    }

    void add_quote(const QString& told)
    {
        quote_first_item();
        EXPECT_THAT(
            price_and_save(told, "Add Quote", "2.5", "30"), completes(0, "New quote has been added."));
        EXPECT_EQ(columns(newest_quote_line(71).value(), "up1_qtb aro1_qtb"), "2.5|30");
    }

    void update_quote(const QString& told)
    {
        quote_first_item();
        ASSERT_TRUE(quote({{"up1_qtb", 3}, {"aro1_qtb", 20}}));
        EXPECT_THAT(
            price_and_save(told, "Update Quote", "2.75", "45"), completes(0, "Quote has been updated."));
        EXPECT_EQ(columns(newest_quote_line(71).value(), "up1_qtb aro1_qtb"), "2.75|45");
    }

    void add_to_batch(const QString& told)
    {
        ASSERT_TRUE(import_awards({award(1, 1)}));
        EXPECT_EQ(in_contracts(told, "CLIN Detail", "Add to EDI batch"), "Your invoice number is required.");
        EXPECT_THAT(stored(k05, "invqty"), ElementsAre("10"));
    }

    void save_invoice(const QString& told)
    {
        ASSERT_TRUE(import_awards({award(1, 1)}));
        ASSERT_TRUE(add_to_edi_batch({1, 10}));
        in_contracts(told, "Invoice", "Save", [&] {
            user.type("Invoice Number", "26-0417");
            user.type("Shipment Number", "net0001");
        });
        EXPECT_THAT(stored(k04, "inv_no"), ElementsAre("26-0417"));
        EXPECT_THAT(stored(k04, "shipno"), ElementsAre("NET0001"));
    }

    void save_settings(const QString& told)
    {
        user.expect_screen("Maintenance", [&] {
            user.type("BackUp generations (3 recommended)", "4");
            disk.refuse_writes();
            user.click("Save");
            EXPECT_EQ(user.status(), told);
            EXPECT_TRUE(user.is_enabled("Undo"));
            disk.mend();
            user.click("Save");
            EXPECT_EQ(user.status(), "Your backup parameters have been saved.");
            user.screen().close();
        });
        user.choose_menu("Maintenance");
        EXPECT_EQ(getkey("maxtwb_x01"), "4");
    }

    void back_up(const QString& told)
    {
        quote_first_item();
        const auto back_up_and_exit = [&] {
            user.expect_screen("Maintenance", [&] { user.click("BackUp & Exit"); });
            user.choose_menu("Maintenance");
        };
        // The compressor is a program of its own, which the disk of the test cannot stop.
        disk.refuse_writes("twx3bkup");
        dialogs.expect(fmt(told, pub.pub_twx_bku_folder, pub.pub_default_location));
        EXPECT_EQ(run(back_up_and_exit), 1);
        EXPECT_FALSE(program_hooks.get_latest_backup());
        disk.mend();
        EXPECT_EQ(run(back_up_and_exit), 0);
        EXPECT_TRUE(program_hooks.get_latest_backup());
        ASSERT_TRUE(restart());
        EXPECT_TRUE(newest_quote_line(70));
    }

    void export_items(const QString& told)
    {
        add_item(70);
        pub.pub_desktop = folder / "Desktop/";
        file_system().make_folder(pub.pub_desktop);
        // Each format has a writer of its own.
        for (const QString& word : export_formats().texts()) {
            SCOPED_TRACE(word.toStdString());
            const ExportFormat format = *export_formats().find(word);
            // The two Excel formats go to Excel, which writes a workbook of its own.
            const bool is_excel = format == ExportFormat::xl5 || format == ExportFormat::xls;
            const QString written = "105-417." + (is_excel ? "xlsx" : extension_of(format));
            erase_file(folder / "Desktop" / written);
            disk.refuse_writes();
            EXPECT_THAT(
                tw::export_items(notice.items, ItemChoice::all, format, "105-417"), completes(1, told));
            EXPECT_FALSE((folder / "Desktop" / written).is_file());
            disk.mend();
            EXPECT_THAT(tw::export_items(notice.items, ItemChoice::all, format, "105-417"),
                completes(0, "Solicitations on your desktop as " + written));
            EXPECT_TRUE((folder / "Desktop" / written).is_file());
        }
        // The workbook's writer goes to the disk by itself, and finds it full only as its file is synced.
        disk.refuse_syncs("105-417.xlsx");
        EXPECT_THAT(tw::export_items(notice.items, ItemChoice::all, ExportFormat::xl5, "105-417"),
            completes(1, told));
        disk.mend();
        EXPECT_TRUE((folder / "Desktop/105-417.xlsx").is_file());
    }

    void purge_and_pack(const QString& told)
    {
        add_notice({.reference = "101-1"});
        add_notice({.reference = "102-1", .date = {2026, 3, 10}});
        putkey("confirm notice purge", "no");
        EXPECT_EQ(run([&] {
            disk.refuse_writes();
            user.click("Purge Notice");
            EXPECT_EQ(user.status(), told);
            disk.mend();
            user.click("Purge Notice");
            EXPECT_EQ(user.status(), "102-1 has been purged from the database.");
        }),
            0);
        ASSERT_TRUE(restart());
        EXPECT_EQ(pub.pub_ref_tab.record_count(), 1);
    }

    void purge_quote_file(const QString& told)
    {
        quote_first_item();
        closeqta(1);
        ASSERT_TRUE(quote());
        putkey("confirm notice purge", "no");
        user.expect_screen("Quote Files", [&] {
            disk.refuse_writes();
            user.click("Purge Quote");
            EXPECT_EQ(user.status(), told);
            disk.mend();
            user.click("Purge Quote");
            EXPECT_EQ(user.status(), "1ABC2-2 has been purged.");
            user.screen().close();
        });
        user.choose_menu("Quote Files");
        EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab, "idnqtb_qtb"), ElementsAre("1", "2"));
        EXPECT_EQ(pub.pub_qtb_tab.record_count(), 2);
    }

    void export_quote_file(const QString& told)
    {
        quote_first_item();
        ASSERT_TRUE(quote());
        pub.pub_desktop = folder / "Desktop/";
        file_system().make_folder(pub.pub_desktop);
        user.expect_screen("Quotation File Details", [&] {
            // The workbook's writer goes to the disk by itself, and finds it full only as its file is synced.
            disk.refuse_syncs(".xlsx");
            user.click("Export");
            EXPECT_THAT(user.status(), contains(fmt(told, pub.pub_desktop)));
            EXPECT_TRUE(list_folder(pub.pub_desktop).empty());
            disk.mend();
            user.click("Export");
            EXPECT_THAT(user.status(), contains("solicitations exported to Quotes-"));
            user.screen().close();
        });
        user.choose_menu("Quote Files");
        EXPECT_EQ(list_folder(pub.pub_desktop).size(), 1);
    }

    void exit(const QString& told)
    {
        dialogs.expect(told);
        EXPECT_EQ(run([&] { disk.refuse_writes(); }), 0);
        disk.mend();
        EXPECT_EQ(run(), 0);
        ASSERT_TRUE(restart());
        EXPECT_THAT(getkey("SOL_TOP.rsz"), contains("form_resize"));
    }

    /// One that only records itself goes on.
    void start(const QString& told)
    {
        putkey("one_sol_run_count", "7");
        add_notice({.reference = "101-1"});
        disk.refuse_writes();
        dialogs.expect(told);
        dialogs.expect("size and place");
        EXPECT_EQ(
            run([&] { EXPECT_EQ(user.status(), "Push the 'View Notice' button to see the items."); }), 0);
        disk.mend();
        EXPECT_EQ(run(), 0);
        ASSERT_TRUE(restart());
        EXPECT_EQ(getkey("one_sol_run_count"), "8");
    }

    void start_with_a_new_table(const QString& told)
    {
        stop();
        erase_table(folder / "qta_tab.dbf");
        disk.refuse_writes();
        dialogs.expect(told);
        EXPECT_EQ(tw2_main(), 1);
        disk.mend();
        EXPECT_EQ(run(), 0);
        EXPECT_TRUE((folder / "qta_tab.dbf").is_file());
    }

    /// A store that the disk cut short, and that the next start must take back on a disk that is still full.
    void start_that_takes_a_store_back(const QString& told)
    {
        const Path journal = folder / journal_name;
        int taken_back = 0;
        for (int call = 1;; ++call) {
            SCOPED_TRACE(call);
            putkey("carrier", "UPS");
            disk.fail_from(call);
            const bool is_stored = !error_of([&] { putkey("carrier", "FedEx"); });
            disk.mend();
            if (is_stored)
                break;
            disk.refuse_writes();
            // Unless the store was taken back, or took effect, before the disk was full.
            const bool is_owed = error_of([&] { stop(); }) && read_file(journal).startsWith("TWJOURN1");
            if (is_owed) {
                ++taken_back;
                dialogs.expect(told);
                EXPECT_EQ(tw2_main(), 1);
            }
            disk.mend();
            EXPECT_EQ(run(), 0);
            ASSERT_TRUE(restart());
            if (is_owed) {
                ASSERT_EQ(getkey("carrier"), "UPS");
            }
        }
        EXPECT_GT(taken_back, 0);
        EXPECT_EQ(getkey("carrier"), "FedEx");
    }

private:
    /// A first quote, which makes the default line, and another item to quote.
    void quote_first_item()
    {
        add_item(70);
        ASSERT_TRUE(quote({{"valday_qtb", 90}, {"shpcty_qtb", "Dayton, OH"}, {"sname_qtb", "Miami Valley"},
            {"saddr1_qtb", "12 Mill Road"}, {"scitys_qtb", "Dayton, OH"}, {"s2cage_qtb", "1ABC2"},
            {"s3cage_qtb", "1ABC2"}, {"staxid_qtb", "12-3456789"}}));
        add_item(71, {{"agency", "NAVY"}, {"solicit_id", "N00104-26-Q-0001"}});
    }

    /// Prices the current item in the wizard and clicks the save button, with the disk full and with room.
    Completion price_and_save(
        const QString& told, const QString& button, const QString& price, const QString& days)
    {
        user.expect_screen(wizard_title, [&] {
            user.type("unit price 1", price);
            user.type("delivery 1", days);
            user.click("Finish");
            disk.refuse_writes();
            user.click(button);
            EXPECT_EQ(user.status(), told);
            disk.mend();
            user.click(button);
        });
        return quote_item_function(false, notice);
    }

    /// Clicks the button on that page of the contracts screen, with the disk full and with room. Gives the
    /// status text of the second click.
    QString in_contracts(
        const QString& told, const QString& page, const QString& button,
        const std::function<void()>& typing = [] {})
    {
        QString said;
        user.expect_screen("Contracts Manager", [&] {
            user.click(page);
            typing();
            disk.refuse_writes();
            user.click(button);
            EXPECT_EQ(user.status(), told);
            EXPECT_EQ(user.page(), page);
            disk.mend();
            user.click(button);
            said = user.status();
            user.screen().close();
        });
        user.choose_menu("Contracts Manager");
        return said;
    }

    int run(const std::function<void()>& on_main_screen = [] {}) { return run_whole(user, on_main_screen); }

    FaultyFileSystem disk;
    User user;
};

TEST_P(FullDisk, SaysWhatWasNotSavedAndWorksOnceThereIsRoom)
{
    (this->*GetParam().steps)(QString::fromUtf8(GetParam().told));
}

INSTANTIATE_TEST_SUITE_P(Stores, FullDisk,
    testing::Values(
        Store{"QuoteAdded", "The disk is full, so the quote was not saved. Make room on it, and try again.",
            &FullDisk::add_quote},
        Store{"QuoteUpdated", "The disk is full, so the quote was not saved. Make room on it, and try again.",
            &FullDisk::update_quote},
        Store{"InvoiceSaved",
            "The disk is full, so the invoice was not saved. Make room on it, and try again.",
            &FullDisk::save_invoice},
        Store{"LineAddedToABatch",
            "The disk is full, so nothing was added to the EDI batch. Make room on it, and try again.",
            &FullDisk::add_to_batch},
        Store{"SettingsSaved",
            "The disk is full, so the changes on the 'BackUp' page were not saved. Make room on it, and try again.",
            &FullDisk::save_settings},
        // The box names the list of the archive, which is the first file that the program writes itself.
        Store{"Backup", "twx3bkup.dbf to %1A0000001.twb. There is no room left on the disk of '%2'.",
            &FullDisk::back_up},
        Store{"Export",
            "Unable to export 105-417. The disk is full, so the file was not written. Make room on it, and try "
            "again.",
            &FullDisk::export_items},
        Store{"PurgeWithItsPack",
            "The disk is full, so 102-1 was not purged. Make room on it, and try again.",
            &FullDisk::purge_and_pack},
        Store{"QuoteFilePurgedWithItsPack",
            "The disk is full, so 1ABC2-2 was not purged. Make room on it, and try again.",
            &FullDisk::purge_quote_file},
        Store{"QuoteFileExported", "'. There is no room left on the disk of '%1'.",
            &FullDisk::export_quote_file},
        Store{"Exit",
            "TARNWICK3 disk full notice\n"
            "The disk is full, so the size and place of 'Tarnwick Solicitation Notices' were not saved. Make "
            "room on it.",
            &FullDisk::exit},
        Store{"Start",
            "TARNWICK3 start-up notice\n"
            "The disk is full, so the start of Tarnwick could not be recorded. Tarnwick starts all the same, "
            "but stores nothing until there is room on the disk.",
            &FullDisk::start},
        Store{"StartThatMakesATable",
            "TARNWICK3 unable to proceed\n"
            "The disk is full, so Tarnwick cannot start. Make room on it, and start Tarnwick again.",
            &FullDisk::start_with_a_new_table},
        Store{"StartThatTakesAStoreBack",
            "TARNWICK3 unable to proceed\n"
            "The disk is full, so Tarnwick cannot start. Make room on it, and start Tarnwick again.",
            &FullDisk::start_that_takes_a_store_back}),
    [](const auto& test) { return test.param.kind; });

} // namespace
} // namespace tw::test
