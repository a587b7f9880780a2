/*
 * Takes the user's steps while one thing is made to fail, and compares the text that comes back
 * with the words and the cause expected. Each Case names a member function of Causes, which
 * prepares the data, sets the fault, takes the steps and returns a Told for the one parameterized
 * test to judge. Faults come from the FaultyFileSystem, from mode bits, or from altered bytes of
 * an archive. Preparation needs the disk too, so a fault that would stop it is set afterwards. A
 * further test walks through the whole menu on a full disk.
 */
#include "admin/backup.h"
#include "app/menu_bars.h"
#include "contracts/contracts_fixture.h"
#include "core/program_hooks.h"
#include "core/start_up.h"
#include "intake/screens/notice_list_screen.h"
#include "platform/base/files.h"
#include "platform/sheet/table_export.h"
#include "platform/zip/zip_archive.h"
#include "quotes/quote_store.h"
#include "support/faulty_file_system.h"
#include "support/program/quoting.h"
#include "support/program/sample_notices.h"
#include "support/program/sandbox.h"
#include "support/user.h"
#include "viewer/item_export.h"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <sys/stat.h>

// A failure on the disk says first what the program could not do, in its usual words, and then why: the disk
// is full, a folder is read-only, or an archive is damaged or cut short. Each row takes a path as the user's
// button does, against a disk or a file that fails in one way.
namespace tw::test {
namespace {

// The menu test compares titles with this to tell the main screen from whatever was opened over
// it.
const QString main_title = "Tarnwick Solicitation Notices";
const QString release_page = "Releases/V3-091613/tarnwick.twz";
/// Stored wherever a password may be asked for, and never to be seen in a text.
const QString password = "Pw-4417-secret";

/// What the user was shown, and what it ought to be made of.
struct Told {
    // The whole text, from the status line, a dialog or a completion.
    QString seen;
    /// The usual words of the failure, which come first.
    QString first;
    /// One sentence, after them.
    QString cause;
};

// Case points to members of Causes, and Causes takes Case as its parameter type, so one of them
// has to be declared ahead.
class Causes;

struct Case {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* path_and_failure;
    // Called on the fixture of the running test, so the steps can use its disk, desktop and user.
    Told (Causes::*steps)();
};

// Holds the steps of every row and what they share. The step functions are public because the
// table at the end takes their addresses from outside the class; the helpers they call are
// protected.
class Causes : public Quoting, public testing::WithParamInterface<Case> {
public:
    Causes()
    {
        EXPECT_TRUE(restart());
        make_notice();
        install_menu_bar("full_menu");
        // The menu bar has been installed directly above, so this hook does nothing, while the
        // next one opens the real notice list with the status it is given.
        program_hooks.install_menu_bar = [](const QString&) {};
        program_hooks.run_main_screen = [](const QString&, const QString& status) {
            NoticeListScreen(status).run_modal();
        };
        // Exports and packages meant for the desktop land in a folder of the test's own, which can
        // be listed and made read-only.
        pub.pub_desktop = desktop.path();
        // The same value goes under all three keys, so one search of the text at the end covers
        // them.
        for (const char* name : {"lgpass_x01", "email_server_password", "tarnwick_ftp_password"})
            putkey(name, password);
    }

    // Some rows leave the desktop read-only. This body runs before the members are destroyed, so
    // the folder can be emptied again when its turn comes.
    ~Causes() override { make_writable(desktop.path()); }

    Told back_up_on_a_full_disk()
    {
        return back_up_with_a_failing_compressor(
            0, fmt("There is no room left on the disk of '%1'.", pub.pub_twx_bku_folder));
    }

    /// More than the whole backup takes is left, so the disk is not what stopped the compressor.
    Told back_up_on_a_nearly_full_disk()
    {
        // 48 * 1024 reports 49,152 free bytes, so the same exit status of 1 is now given as the
        // cause itself.
        return back_up_with_a_failing_compressor(48 * 1024, "The compressor ended with status 1.");
    }

    /// As after a copy that lost the mode bits of the program folder.
    Told back_up_with_a_compressor_that_cannot_start()
    {
        // -1 skips the report of free space, and false leaves out the execute bit, so the script
        // does not get as far as its exit status.
        return back_up_with_a_failing_compressor(
            -1, fmt("The compressor '%1' could not be started.", folder / "pkzip.exe"), false);
    }

    /// Free bytes below none leave the disk as it is.
    Told back_up_with_a_failing_compressor(qint64 free_bytes, const QString& cause, bool is_runnable = true)
    {
        add_item(70);
        EXPECT_TRUE(quote());
        // What a compressor does on a full disk: it ends with a status, and says nothing of the reason.
        const Path compressor = folder / "pkzip.exe";
        replace_file(compressor, "#!/bin/sh\nexit 1\n");
        // The execute bit decides which failure is met: with it the script starts and ends with 1,
        // without it the start itself fails.
        QFile::setPermissions(compressor.text(),
            QFile::ReadOwner | QFile::WriteOwner | (is_runnable ? QFile::ExeOwner : QFile::Permissions()));
        if (free_bytes >= 0)
            disk.report_free_space(free_bytes);
        dialogs.expect("Unable to compress");
        // The steps for a screen are handed over before the menu entry that opens it is chosen. A
        // backup that fails makes the program end with 1.
        EXPECT_EQ(run([&] {
            user.expect_screen("Maintenance", [&] { user.click("BackUp & Exit"); });
            user.choose_menu("Maintenance");
        }),
            1);
        // The program has ended by now, so the text is taken from the last dialog and not from a
        // status line.
        const QString seen = dialogs.questions.back().text;
        // The file names are taken from the text and checked by their folders below. The first
        // group stops before the full stop, which with_cause puts back.
        const QRegularExpression named("^(Unable to compress (.+) to (.+\\.twb))\\. ");
        const QRegularExpressionMatch match = named.match(seen);
        EXPECT_TRUE(match.hasMatch()) << seen.toStdString();
        EXPECT_TRUE(match.captured(2).startsWith(folder.path().text()));
        EXPECT_TRUE(match.captured(3).startsWith(pub.pub_twx_bku_folder.text()));
        return {seen, match.captured(1), cause};
    }

    Told restore_a_damaged_archive()
    {
        const Path archive = archive_to_restore();
        QByteArray bytes = read_file(archive);
        // The first byte of the first member's data, behind its local header.
        const auto field = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
        // A local header has 30 fixed bytes, with the lengths of the name and the extra field at
        // 26 and 28. A name of 7 bytes and no extra field put the data at 37.
        const int data = 30 + field(26) + field(28);
        // XOR with a value other than zero changes the byte whatever it was. The headers and the
        // directory stay whole, so the archive still opens and the damage shows when the member is
        // read.
        bytes[data] = char(bytes[data] ^ 0x5a);
        replace_file(archive, bytes);
        const Told told = restore(archive);
        // A changed byte may spoil the decompression or merely the checksum, so both texts are
        // accepted.
        const QRegularExpression member(
            "^Member '[^']+' (does not match its checksum|cannot be read: .+)\\.$");
        EXPECT_TRUE(member.match(told.cause).hasMatch()) << told.cause.toStdString();
        return told;
    }

    /// The directory's entry for the first member with data says that it starts far behind the end.
    Told restore_an_archive_with_a_misplaced_member()
    {
        const Path archive = archive_to_restore();
        QByteArray bytes = read_file(archive);
        const auto field = [&](qsizetype at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
        // Searches for the signature of a directory entry; the first one found is the start of the
        // walk below.
        qsizetype entry = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        // The compressed size takes four bytes, read as two halves; both are zero for a member
        // without data. The step to the next entry is 46 fixed bytes plus name, extra field and
        // comment: a name of 9 bytes alone gives 55.
        while (field(entry + 20) == 0 && field(entry + 22) == 0)
            entry += 46 + field(entry + 28) + field(entry + 30) + field(entry + 32);
        // The member's offset takes four bytes from 42, lowest first. Setting the third to 0x40
        // makes it at least 0x400000, or 4,194,304.
        bytes[entry + 44] = char(0x40);
        replace_file(archive, bytes);
        const Told told = restore(archive);
        const QRegularExpression member(
            "^Member '[^']+' cannot be found where the archive's directory puts it\\.$");
        EXPECT_TRUE(member.match(told.cause).hasMatch()) << told.cause.toStdString();
        return told;
    }

    Told restore_a_cut_archive()
    {
        const Path archive = archive_to_restore();
        const QByteArray bytes = read_file(archive);
        // A ZIP archive keeps its directory at the end, so the first half has none and cannot be
        // opened at all, unlike the archives with one bad member.
        replace_file(archive, bytes.first(bytes.size() / 2));
        const Told told = restore(archive);
        EXPECT_EQ(told.cause, "It cannot be read as a ZIP archive.");
        return told;
    }

    Told download_onto_a_disk_that_fills()
    {
        Sandbox sandbox{{"web"}, {"size=10"}};
        sandbox.store_settings();
        // The downloaded package is the first of the files that the program writes for it.
        disk.refuse_writes(".zip");
        const QString seen = on_main_screen([&] { user.click("Download Notices"); });
        // The common check at the end looks for the fixture's password, so the one in the
        // sandbox's settings is looked for here.
        EXPECT_FALSE(seen.contains(sandbox.setting("lgpass_x01")));
        // The number before "-417" is left open and taken from the text.
        const QRegularExpression named("^(Unable to download \\d+-417)\\. ");
        return {seen, named.match(seen).captured(1),
            fmt("There is no room left on the disk of '%1'.", pub.pub_temp)};
    }

    /// The list of new files is written into the temp folder before anything else.
    Told download_into_a_read_only_temp_folder()
    {
        Sandbox sandbox{{"web"}, {"size=10"}};
        sandbox.store_settings();
        // Has to follow store_settings, as it rewrites the address stored there.
        write_login_into_query_address();
        make_read_only(pub.pub_temp);
        // Mode bits alone do not stop a process that runs as root, so the disk is told to refuse
        // such writes itself.
        disk.honour_read_only_folders();
        const QString seen = on_main_screen([&] { user.click("Download Notices"); });
        // The destructor gives back the desktop's mode but not this folder's, so it is done here.
        make_writable(pub.pub_temp);
        return {seen, unable_to_connect(seen, sandbox), fmt("The folder '%1' is read-only.", pub.pub_temp)};
    }

    /// The version is asked for first, and its reply is written into the temp folder.
    Told download_software_onto_a_full_temp_disk()
    {
        Sandbox sandbox{{"web"}};
        sandbox.store_settings();
        write_login_into_query_address();
        disk.refuse_writes(pub.pub_temp.text());
        disk.report_free_space(0);
        const QString seen = on_main_screen([&] { user.click("Download Software"); });
        return {seen, unable_to_connect(seen, sandbox),
            fmt("There is no room left on the disk of '%1'.", pub.pub_temp)};
    }

    Told download_software_that_comes_cut_short()
    {
        const QString cause = "It cannot be read as a ZIP archive.";
        return download_software(
            [](Sandbox& sandbox, FaultyFileSystem&) {
                const TempFolder maker;
                write_file(maker / "Release.htm", QByteArray(4000, 'x'));
                pack_zip(maker / "release.zip", {{maker / "Release.htm"}});
                const QByteArray whole = read_file(maker / "release.zip");
                // Half of a sound archive arrives without the directory at its end. The download
                // itself succeeds, and the failure comes from reading the package.
                sandbox.serve(release_page, whole.first(whole.size() / 2));
            },
            cause);
    }

    Told download_software_onto_a_disk_that_fills()
    {
        // The folder is not known until the settings are stored, so "%1" is left for
        // download_software to fill in.
        return download_software([](Sandbox&, FaultyFileSystem& disk) { disk.refuse_writes("tarnwick.twz"); },
            "There is no room left on the disk of '%1'.");
    }

    Told export_quotes_into_a_read_only_folder()
    {
        // The quotes are stored after this, and export_quotes makes the disk honour the mode just
        // before the export.
        make_read_only(desktop.path());
        return export_quotes("The folder '%1' is read-only.");
    }

    Told export_quotes_onto_a_full_disk()
    {
        // The workbook's writer goes to the disk by itself, and finds it full only as its file is synced.
        disk.refuse_syncs(".xlsx");
        return export_quotes("There is no room left on the disk of '%1'.");
    }

    Told export_items_into_a_read_only_folder()
    {
        add_item(70);
        make_read_only(desktop.path());
        disk.honour_read_only_folders();
        // Called directly, without a screen, so the text comes from the completion.
        const Completion exported = export_items(notice.items, ItemChoice::all, ExportFormat::dbf, "105-417");
        EXPECT_FALSE((desktop / "105-417.dbf").exists());
        return {exported.text(), "Unable to export 105-417.",
            fmt("The folder '%1' is read-only.", desktop.path())};
    }

    /// Not a failure: where the package is left for the user to send.
    Told upload_quotes_without_a_channel()
    {
        const QString seen = upload_quotes();
        // The name joins quote file 1 and the code the quote was made under, in capitals: "1abc2"
        // gives a1-1ABC2.
        EXPECT_TRUE((desktop / "a1-1ABC2.twz").is_file());
        return {seen, "a1-1ABC2.twz ready to eMail to Tarnwick Corp.",
            fmt("It lies on your desktop, as '%1'.", desktop / "a1-1ABC2.twz")};
    }

    Told upload_quotes_without_a_channel_into_a_read_only_folder()
    {
        make_read_only(desktop.path());
        disk.honour_read_only_folders();
        return {upload_quotes(), "Unable to put a1-1ABC2.twz on your desktop.",
            fmt("The folder '%1' is read-only.", desktop.path())};
    }

    /// The lines are copied into the temp folder before anything is sent, and nothing is marked as sent.
    Told upload_quotes_onto_a_full_disk()
    {
        add_item(70);
        EXPECT_TRUE(quote({{"scage_qtb", "1abc2"}}));
        closeqta(1);
        // With e-mail off and no login name, the upload has no channel and would leave its package
        // on the desktop.
        putkey("send_eMail_enabled", "no");
        putkey("lgnnam_x01", "");
        QString seen;
        user.expect_screen("Quotation File Details", [&] {
            user.click("Upload Quote file");
            // Set between the two clicks, so the upload page still opens on a working disk and the
            // failure belongs to the upload.
            disk.refuse_writes(pub.pub_temp.text());
            user.click("Upload Quotes");
            seen = user.status();
            // Closing a screen stores its size and place, so the disk is mended first; the status
            // has already been read.
            disk.mend();
            user.screen().close();
        });
        user.choose_menu("Quote Files");
        EXPECT_FALSE(line(1).flag("sent_qtb"));
        EXPECT_FALSE((desktop / "a1-1ABC2.twz").exists());
        return {seen, "The disk is full, so 1abc2-1 was not uploaded.", "Make room on it, and try again."};
    }

    Told close_a_batch_that_was_sent()
    {
        EXPECT_TRUE(import_awards({award(1, 1)}));
        EXPECT_TRUE(add_to_edi_batch({1, 10}));
        Table batch = stored_table(k03);
        batch.go_top();
        // The status is written straight into the table, so the batch looks sent without anything
        // being sent.
        batch.update({{"status_k03", "FTPed"}});
        // Goes back to the first row and reads afresh at each call, so the same function gives the
        // state before and after the click. The time is included because a new one would betray a
        // change that left the status alone.
        const auto statuses = [&] {
            batch.go_top();
            return QStringList{batch.text("status_k03"), batch.time("sttime_k03").toString(Qt::ISODate)}
            + stored(k04, "status");
        };
        const QStringList before = statuses();
        QString seen;
        user.expect_screen("Contracts Manager", [&] {
            user.click("Export & Print");
            user.click("Close ");
            user.click("Process Batch");
            seen = user.status();
            user.screen().close();
        });
        user.choose_menu("Contracts Manager");
        EXPECT_EQ(statuses(), before);
        // Shows that the batch did stand at FTPed beforehand; equal lists alone would not prove
        // that.
        EXPECT_EQ(before.first(), "FTPed");
        // There is no second sentence here, so the text must be the first words and nothing else.
        return {seen, "EDI batch 1 was already sent (FTPed), so nothing was changed.", {}};
    }

    /// The invoices and the batch keep their status, and the same button closes it once there is room.
    Told close_a_batch_on_a_full_disk()
    {
        EXPECT_TRUE(import_awards({award(1, 1)}));
        EXPECT_TRUE(add_to_edi_batch({1, 10}));
        const QStringList before = stored(k03, "status") + stored(k04, "status");
        QString seen;
        user.expect_screen("Contracts Manager", [&] {
            user.click("Export & Print");
            user.click("Close ");
            // The page and its choice are reached on a working disk, so it is the processing that
            // fails.
            disk.refuse_writes();
            user.click("Process Batch");
            seen = user.status();
            disk.mend();
            // Compared before the second click, which is meant to change both statuses.
            EXPECT_EQ(stored(k03, "status") + stored(k04, "status"), before);
            user.click("Process Batch");
            EXPECT_EQ(user.status(), "EDI batch process completed successfully.");
            user.screen().close();
        });
        user.choose_menu("Contracts Manager");
        EXPECT_THAT(stored(k03, "status"), testing::ElementsAre("complete"));
        return {seen, "The disk is full, so EDI batch 1 was not closed.", "Make room on it, and try again."};
    }

    /// As the user met it: an invoice is stored, the disk fills, and the contracts screen closes before the
    /// viewer is asked for.
    Told view_a_notice_on_a_full_disk()
    {
        EXPECT_TRUE(import_awards({award(1, 1)}));
        EXPECT_TRUE(add_to_edi_batch({1, 10}));
        add_notice({.reference = "101-1"});
        const QString seen = on_main_screen([&] {
            user.expect_screen("Contracts Manager", [&] {
                user.click("Invoice");
                user.type("Invoice Number", "26-0417");
                user.type("Shipment Number", "net0001");
                user.click("Save");
                // Makes sure the invoice was stored before the disk fills, so that what fails
                // afterwards is not the invoice.
                EXPECT_THAT(stored(k04, "inv_no"), testing::ElementsAre("26-0417"));
                disk.refuse_writes();
                // Closed while the disk is still full, unlike in the other rows: the size and
                // place cannot be stored, and the main screen has to say so.
                user.screen().close();
            });
            user.choose_menu("Contracts Manager");
            user.settle();
            EXPECT_EQ(user.status(),
                "The disk is full, so the size and place of 'Tarnwick Contracts Manager' were not saved. Make room "
                "on it.");
            // The new failure must replace that earlier text on the status line. The disk is
            // mended by on_main_screen once the status has been read.
            user.click("View Notice");
        });
        return {seen, "The disk is full, so notice 101-1 could not be opened.",
            "Make room on it, and try again."};
    }

    Told query_on_a_full_disk()
    {
        add_item(70);
        QString seen;
        run([&] {
            user.choose_menu("Solicitation Query");
            user.type("Key", "5305-01-234-5678");
            disk.refuse_writes();
            user.click("Query");
            seen = user.status();
            disk.mend();
            // The same screen and the same key are used again, which shows that the failed query
            // left the screen usable.
            user.click("Query");
            EXPECT_THAT(user.status(), contains("found for 5305-01-234-5678"));
            user.screen().close();
        });
        return {seen, "The disk is full, so the query was not run.", "Make room on it, and try again."};
    }

    Told download_software_on_a_full_disk()
    {
        Sandbox sandbox{{"web"}};
        sandbox.store_settings();
        const QString seen = on_main_screen([&] {
            // No confirmation is queued, unlike in download_software: the full disk is reported
            // before the user is asked anything.
            disk.refuse_writes();
            user.click("Download Software");
        });
        return {seen, "The disk is full, so Tarnwick's software was not downloaded.",
            "Make room on it, and try again."};
    }

    Told save_the_backup_settings_on_a_full_disk()
    {
        QString seen;
        user.expect_screen("Maintenance", [&] {
            user.type("BackUp generations (3 recommended)", "4");
            disk.refuse_writes();
            user.click("Save");
            seen = user.status();
            disk.mend();
            // Takes back the unsaved 4 before the screen closes.
            user.click("Undo");
            user.screen().close();
        });
        user.choose_menu("Maintenance");
        return {seen, "The disk is full, so the changes on the 'BackUp' page were not saved.",
            "Make room on it, and try again."};
    }

protected:
    // 0555 lets everyone list and enter the folder but nobody write to it; 0755 below gives the
    // owner that right back.
    static void make_read_only(const Path& folder)
    {
        ::chmod(folder.resolved().toLocal8Bit().constData(), 0555);
    }
    static void make_writable(const Path& folder)
    {
        ::chmod(folder.resolved().toLocal8Bit().constData(), 0755);
    }

    Path archive_to_restore()
    {
        const Path archive = folder / "prior.twb";
        // The backup is copied under a name of its own, so the callers damage the copy and not the
        // backup.
        replace_with_copy(*twx_backup_function(0, "partial"), archive);
        EXPECT_TRUE(restart());
        return archive;
    }

    /// From the maintenance screen, as a prior backup that the user picks.
    Told restore(const Path& archive)
    {
        // Queued in the order they appear: first the consent to lose the present data, then the
        // failure.
        dialogs.expect("will be lost.", Answer::yes);
        dialogs.expect("Unable to restore");
        run([&] {
            user.expect_screen("Maintenance", [&] {
                user.click("Restore");
                user.click("Do not restore the most recent backup");
                // The picker's answer has to be queued before the click that opens it.
                dialogs.expect_picker(archive);
                user.click("Choose a prior backup");
                user.click("Restore and Exit");
                // The screen may have closed itself after the restore, so it is closed here only
                // if it is still open.
                if (user.screen().is_open())
                    user.screen().close();
            });
            user.choose_menu("Maintenance");
        });
        const QString seen = dialogs.questions.back().text;
        const QString first = fmt("Unable to restore %1.", archive);
        // The cause is cut from the text itself, behind the first words and one blank, so the
        // final comparison cannot tell a wrong cause. That is why each caller checks it against a
        // pattern or a fixed sentence.
        return {seen, first, seen.mid(first.size() + 1)};
    }

    /// As a proxy that asks for one may be given it.
    static void write_login_into_query_address()
    {
        // Puts a user name and the password between "://" and the host. The texts must show the
        // address without them.
        const QString address = getkey("tarnwick_web_query_url");
        putkey("tarnwick_web_query_url", QString(address).replace("://", "://tarnwick:" + password + "@"));
    }

    /// Its first words, which name a server of the sandbox.
    static QString unable_to_connect(const QString& seen, const Sandbox& sandbox)
    {
        EXPECT_FALSE(seen.contains(sandbox.setting("lgpass_x01")));
        // The pattern has no place for a login before the host. If one were shown, nothing would
        // match, the first words would be empty, and the test would fail.
        const QRegularExpression named(
            "^(Unable to connect to  http://127\\.0\\.0\\.1:\\d+/\\. Is the Internet "
            "connection working\\?) ");
        return named.match(seen).captured(1);
    }

    Told download_software(
        const std::function<void(Sandbox&, FaultyFileSystem&)>& fault, const QString& cause)
    {
        Sandbox sandbox{{"web"}};
        sandbox.store_settings();
        // Runs after the settings are stored and before the package is asked for, so the fault
        // meets the download and not the preparation.
        fault(sandbox, disk);
        // Read after store_settings, which may have changed the folder; without an entry the
        // default location counts.
        const Path package_folder = getkey_or("zip file directory", pub.pub_default_location.text());
        dialogs.expect("Upgrade Tarnwick", Answer::yes);
        const QString seen = on_main_screen([&] { user.click("Download Software"); });
        EXPECT_FALSE(seen.contains(sandbox.setting("lgpass_x01")));
        // Neither a damaged package nor a part of one may stay where the import could find it.
        EXPECT_FALSE((package_folder / "tarnwick.twz").exists());
        return {seen, "Unable to complete the download.",
            cause.contains("%1") ? fmt(cause, package_folder) : cause};
    }

    Told export_quotes(const QString& cause)
    {
        add_item(70);
        EXPECT_TRUE(quote());
        // Waits until the item and the quote are stored. On a full disk no folder is read-only, so
        // it makes no difference there.
        disk.honour_read_only_folders();
        QString seen;
        user.expect_screen("Quotation File Details", [&] {
            user.click("Export");
            seen = user.status();
            user.screen().close();
        });
        user.choose_menu("Quote Files");
        // Holds for both kinds of failure: no part of a workbook is left behind.
        EXPECT_TRUE(list_folder(desktop.path()).empty());
        // The folder's path is escaped, since it may hold characters that mean something in a
        // pattern. The rest of the file name varies and is taken from the text.
        const QRegularExpression named(fmt("^(Can't export Excel file '%1Quotes-[^']+\\.xlsx'\\.) ",
            QRegularExpression::escape(desktop.path().text())));
        return {seen, named.match(seen).captured(1), fmt(cause, desktop.path())};
    }

    QString upload_quotes()
    {
        add_item(70);
        EXPECT_TRUE(quote({{"scage_qtb", "1abc2"}}));
        // Completes quote file 1, the first one here, before its upload is asked for.
        closeqta(1);
        putkey("send_eMail_enabled", "no");
        putkey("lgnnam_x01", "");
        QString seen;
        user.expect_screen("Quotation File Details", [&] {
            user.click("Upload Quote file");
            user.click("Upload Quotes");
            seen = user.status();
            user.screen().close();
        });
        user.choose_menu("Quote Files");
        return seen;
    }

    /// Takes the steps on the main screen, and gives what its status line then says.
    QString on_main_screen(const std::function<void()>& steps)
    {
        QString seen;
        run([&] {
            steps();
            // Lets whatever the last step set off finish, so the status read next is the final
            // one.
            user.settle();
            seen = user.status();
            // Mended after the status is read and before the main screen ends, so the end of the
            // program meets a working disk.
            disk.mend();
        });
        return seen;
    }

    // Runs the program from start to end, with the steps taken on its main screen, and gives its
    // exit code. Without steps it simply starts and ends.
    int run(const std::function<void()>& on_main_screen = [] {}) { return run_whole(user, on_main_screen); }

protected:
    TempFolder desktop;
    // A fault set here lasts until mend() or the end of the test, as each test has a fixture of
    // its own.
    FaultyFileSystem disk;
    User user;
};

using EveryMenuEntry = Causes;

/// A screen that cannot open for want of room says which it was, and no text speaks of a change that the user
/// did not make.
TEST_F(EveryMenuEntry, OnAFullDiskOpensOrSaysWhichCouldNotBeOpened)
{
    // A plain TEST_F has no parameter, so GetParam() must not be called from here or from a helper
    // used here.
    add_item(70);
    EXPECT_TRUE(quote());
    QStringList told;
    // The older wizard asks for a notice before it needs the disk.
    dialogs.expect("No reference selected");
    run([&] {
        // The captions are collected while the disk still works. The ampersand marks the shortcut
        // key and is removed, as the texts name the entry without it. Exit is left out because it
        // would end the run.
        QStringList entries;
        for (const QAction* menu : ui::desk().menuBar()->actions()) {
            for (const QAction* entry : menu->menu()->actions()) {
                if (!entry->isSeparator() && entry->text() != "E&xit")
                    entries << entry->text().remove('&');
            }
        }
        // A menu that came out empty would let the loop below pass without testing anything.
        EXPECT_GT(entries.size(), 8);
        auto& desk = ui::desk();
        // No steps are queued for these screens, so each modal one is noted and cancelled at once.
        // The former handler is kept and put back at the end.
        const auto meet = std::exchange(desk.on_modal_shown, [&](ui::Screen& shown) {
            told << shown.title() + " opened";
            ui::guard([&] { shown.close(ui::Screen::cancelled); });
        });
        disk.refuse_writes();
        for (const QString& entry : entries) {
            SCOPED_TRACE(entry.toStdString());
            ui::Screen& main = user.screen();
            // Clears the status line, so a text left by the entry before is not taken for this
            // one's.
            main.comp_text_form.clear();
            main.display_comp();
            user.choose_menu(entry);
            user.settle();
            // Screens that are not modal stay open after the choice. They are closed from the
            // front until the main screen is in front again, or none is left.
            while (desk.front_screen() && desk.front_screen()->title() != main_title) {
                told << desk.front_screen()->title() + " opened";
                desk.front_screen()->close();
                user.settle();
            }
            const QString status = user.status();
            told << status;
            EXPECT_THAT(status.toStdString(), testing::Not(testing::HasSubstr("last change")));
            // An entry may also open or say something else. If it could not be opened, the text
            // must name the entry that was chosen.
            if (status.contains("could not be opened")) {
                EXPECT_EQ(status, full_disk_text(fmt("'%1' could not be opened", entry)));
            }
        }
        disk.mend();
        desk.on_modal_shown = meet;
    });
    // Proves that the full disk was met at least once; without this, a disk that failed nowhere
    // would pass as well.
    EXPECT_TRUE(told.contains(
        "The disk is full, so 'Company SetUp' could not be opened. Make room on it, and try again."))
        << told.join("\n").toStdString();
}

TEST_P(Causes, KeepTheUsualWordsFirstAndSayWhyAfterThem)
{
    const Told told = (this->*GetParam().steps)();
    // Every text starts with an empty one, so a pattern that did not match would slip through the
    // next check.
    EXPECT_FALSE(told.first.isEmpty()) << told.seen.toStdString();
    EXPECT_TRUE(told.seen.startsWith(told.first)) << told.seen.toStdString();
    // Covers the whole text, so nothing may stand between the two parts or after them. The first
    // words come with or without their full stop, and with_cause has to cope with both.
    EXPECT_EQ(told.seen, with_cause(told.first, told.cause));
    EXPECT_FALSE(told.seen.contains(password));
}

// A step function runs only through a row here, so a new one needs its row as well. The function
// at the end turns the first member of the row into the test's name.
INSTANTIATE_TEST_SUITE_P(PathsAndFailures, Causes,
    testing::Values(Case{"BackUpAndExitOnAFullDisk", &Causes::back_up_on_a_full_disk},
        Case{"BackUpAndExitOnANearlyFullDisk", &Causes::back_up_on_a_nearly_full_disk},
        Case{"BackUpAndExitWithACompressorThatCannotStart",
            &Causes::back_up_with_a_compressor_that_cannot_start},
        Case{"RestoreOfADamagedArchive", &Causes::restore_a_damaged_archive},
        Case{"RestoreOfACutArchive", &Causes::restore_a_cut_archive},
        Case{"RestoreOfAnArchiveWithAMisplacedMember", &Causes::restore_an_archive_with_a_misplaced_member},
        Case{"DownloadOntoADiskThatFills", &Causes::download_onto_a_disk_that_fills},
        Case{"DownloadIntoAReadOnlyTempFolder", &Causes::download_into_a_read_only_temp_folder},
        Case{"SoftwareDownloadOntoAFullTempDisk", &Causes::download_software_onto_a_full_temp_disk},
        Case{"SoftwareDownloadThatComesCutShort", &Causes::download_software_that_comes_cut_short},
        Case{"SoftwareDownloadOntoADiskThatFills", &Causes::download_software_onto_a_disk_that_fills},
        Case{"QuoteExportIntoAReadOnlyFolder", &Causes::export_quotes_into_a_read_only_folder},
        Case{"QuoteExportOntoAFullDisk", &Causes::export_quotes_onto_a_full_disk},
        Case{"ItemExportIntoAReadOnlyFolder", &Causes::export_items_into_a_read_only_folder},
        Case{"QuoteUploadWithoutAChannel", &Causes::upload_quotes_without_a_channel},
        Case{"QuoteUploadWithoutAChannelIntoAReadOnlyFolder",
            &Causes::upload_quotes_without_a_channel_into_a_read_only_folder},
        Case{"QuoteUploadOntoAFullDisk", &Causes::upload_quotes_onto_a_full_disk},
        Case{"CloseOfABatchThatWasSent", &Causes::close_a_batch_that_was_sent},
        Case{"CloseOfABatchOnAFullDisk", &Causes::close_a_batch_on_a_full_disk},
        Case{"ViewNoticeOnAFullDisk", &Causes::view_a_notice_on_a_full_disk},
        Case{"QueryOnAFullDisk", &Causes::query_on_a_full_disk},
        Case{"SoftwareDownloadOnAFullDisk", &Causes::download_software_on_a_full_disk},
        Case{"BackupSettingsSavedOnAFullDisk", &Causes::save_the_backup_settings_on_a_full_disk}),
    [](const auto& test) { return test.param.path_and_failure; });

} // namespace
} // namespace tw::test
