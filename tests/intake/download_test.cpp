/*
 * Tests the path from the server's list of downloadable files to imported notices: choosing the
 * next file, fetching it, unpacking it and recording it as the last one. The first fixture works
 * on hand-made lists alone, while Download adds a sandbox that serves the files and can be told to
 * fail. Results are compared as a completion code with its message, 0 for success and 1 for
 * failure. Several tests repeat the download after a failure, to show that the program state it
 * left behind still allows one.
 */
#include "intake/download_list.h"
#include "intake/notice_actions.h"
#include "intake/notice_store.h"
#include "package.h"
#include "platform/base/files.h"
#include "support/faulty_file_system.h"
#include "support/program/program_folder.h"
#include "support/program/sandbox.h"

namespace tw::test {
namespace {

// Builds the list by hand, one row for each reference, all of the same type. The size stays unset,
// and the first row is left current, so that a test can set a size there.
Table list_of(const QString& type, const QStringList& references)
{
    Table list = Table::cursor({column::text("dnrnam_j18", 20), column::text("dnltyp_j18", 20),
        column::text("dnldes_j18", 20), column::text("dnfnam_j18", 20), column::number("bytsiz_j18", 15),
        column::text("actdir_j16", 20)});
    for (const QString& reference : references) {
        list.append({{"dnrnam_j18", reference}, {"dnltyp_j18", type}, {"dnldes_j18", "May 1"},
            {"dnfnam_j18", reference + ".twz"}, {"actdir_j16", "demo"}});
    }
    list.go_top();
    return list;
}

using NextDownload = ProgramFolder;

TEST_F(NextDownload, IsTheFirstWithTheLowestNumberAboveTheLastImported)
{
    add_notice(notice_of("203-1"));
    Row highest = add_notice(notice_of("204-1"));
    // With 204 the highest stored number, 204-1 is not above it. 205 is lower than 206, and of the
    // two files with 205 the one listed first wins.
    Table list = list_of(solicitation_file, {"999", "x-1", "206-a", "205-b", "205-c", "204-1"});
    EXPECT_THAT(seek_new_download(list), completes(0, "New solicitation file 205-b found."));
    // A deleted notice no longer counts, which lowers the highest number to 203 and makes 204-1
    // new again.
    highest.mark_deleted();
    EXPECT_THAT(seek_new_download(list), completes(0, "New solicitation file 204-1 found."));

    // For contracts the last import is read from this key and not from the notices. Neither 107
    // nor 105 is above 107, so nothing is found.
    putkey("last_contract_dnrnam", "107-a");
    list = list_of(contract_file, {"107-a", "105-a"});
    EXPECT_THAT(seek_new_download(list), completes(1, "No new contract file found."));
    EXPECT_EQ(list.text("dnrnam_j18"), "105-a");

    // The type in the message comes from the rows, so an empty list leaves it blank although
    // contract_file was asked for.
    list = list_of(contract_file, {});
    EXPECT_THAT(seek_new_download(list), completes(1, "Unable to import file type "));
}

struct Download : ProgramFolder {
    // The sandbox member is built before this body runs, so its settings can be stored here.
    // Without them a download stops with a request to define the account.
    Download() { sandbox.store_settings(); }

    Sandbox sandbox{{"web"}, {"size=10"}};
};

TEST_F(Download, FetchesOneNewAndThenAllNew)
{
    // This notice makes 102 the highest number, so one new file means 103-417, and 101 and 102 are
    // passed over.
    add_notice(notice_of("102-4", "GASKET", {2020, 1, 1}));
    EXPECT_THAT(download_notices(DownloadMode::one_new),
        completes(0, "solicitation-file file 103-417 has been imported."));

    QStringList progress;
    // All new goes by which references are missing, not by the highest number: with 103-417
    // stored, the files 101, 102, 104 and 105 make four, fetched from the lowest up.
    EXPECT_THAT(download_notices(DownloadMode::all_new, [&](const QString& text) { progress << text; }),
        completes(0, "4 new solicitation files downloaded & imported."));
    EXPECT_EQ(progress.first(2),
        (QStringList{"Download solicitation file information.", "Downloading Tarnwick file 101-417"}));
    EXPECT_EQ(
        stored_references(), (QStringList{"105-417", "104-417", "103-417", "102-417", "101-417", "102-4"}));
    EXPECT_EQ(open_notice_items(pub.pub_ref_tab)->count(), 8);
    EXPECT_EQ(getkey("last_solicitation_dnrnam"), "105-417");
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());

    for (const auto mode : {DownloadMode::all_new, DownloadMode::one_new})
        EXPECT_THAT(download_notices(mode), completes(1, "No new solicitation file is available."));
}

TEST_F(Download, StopsAtTheFirstFileThatFails)
{
    // Only 102-417 is refused. 101-417 comes before it and stays imported, as the run stops
    // without undoing earlier files.
    sandbox.set_fault("web", Fault::refuse, "102-417");
    EXPECT_THAT(download_notices(DownloadMode::all_new),
        completes(1, "Unable to download 102-417. The server answered with the error code 503."));
    EXPECT_EQ(stored_references(), QStringList{"101-417"});

    // The control table of the first package must not pass for that of one which was never unpacked.
    sandbox.set_fault("web", Fault::none);
    putkey("zip_sw", "PKZIP");
    pub.pub_comspec_ok = false;
    EXPECT_THAT(download_notices(DownloadMode::all_new),
        completes(1, "Release control file Release.dbf not found. (1102)"));
    // The key moves on only with a successful import, so 102-417 remains the next file to try.
    EXPECT_EQ(getkey("last_solicitation_dnrnam"), "101-417");
    EXPECT_TRUE(pub.pub_dec_tab.is_open());

    pub.pub_comspec_ok = true;
    EXPECT_TRUE(download_notices(DownloadMode::one_new));
}

TEST_F(Download, NeedsAnAccountThatTheServiceKnows)
{
    // The & and = must reach the server as part of the login. Sent as they are, they would end it
    // and begin a second dnt parameter.
    putkey("lgnnam_x01", "a.b-c&dnt=x");
    putkey("lgpass_x01", "p-q r");
    EXPECT_THAT(download_notices(DownloadMode::all_new),
        completes(1,
            fmt("Unable to connect to  %1. Is the Internet connection working?",
                getkey("tarnwick_web_query_url"))));
    EXPECT_THAT(dnltyp_to_dnl_view(contract_file).completion(), completes(1, "Invalid login or password."));
    // The password is encoded more strictly than the login: its hyphen becomes %2D, while the one
    // in a.b-c is kept.
    EXPECT_EQ(sandbox.requests().first(),
        "GET /Queries/get_view_download.asp?lgn=a.b-c%26dnt%3Dx&lgp=p%2Dq%20r&dnt=solicitation-file");

    putkey("lgpass_x01", "");
    EXPECT_THAT(download_notices(DownloadMode::all_new).text(), contains("Company SetUp"));
    EXPECT_THAT(dnltyp_to_dnl_view(contract_file).text(), contains("Demographics"));
}

TEST_F(Download, FindsEachTypeOfFileInItsPlace)
{
    const QByteArray package = read_file(Package().with("a.tws", "wrong(").write(folder / "package.zip"));
    sandbox.serve("Public/demo/InBox/7-a.twz", package);
    // A backup lies in a folder named after the row's description, here "May 1", whereas a
    // contract file comes from the InBox. Both paths start from the row's folder, demo.
    sandbox.serve("Public/demo/backup/May 1/8-a.twz", "backup");

    dialogs.expect("a.tws", Answer::yes);
    // A script that fails does not fail the import. Its error is added to the success message, and
    // the key below still records 7-a.
    EXPECT_THAT(import_downloadable_view(list_of(contract_file, {"7-a"})).text(),
        contains("contract-file file 7-a has been imported. Script A.TWS failed: "));
    EXPECT_EQ(getkey("last_contract_dnrnam"), "7-a");

    const Path target = folder / "fetched";
    EXPECT_THAT(dnl_row_to_file(list_of("backup-file", {"8-a"}), target, get_tarnwick_root_url()),
        completes(0, "8-a download successfully as " + target.text()));
    EXPECT_THAT(dnl_row_to_file(list_of("other", {"8-a"}), target, {}),
        completes(1, "Unable to import file type other"));
}

TEST_F(Download, ReportsAListThatItCannotUse)
{
    sandbox.serve(
        "Queries/get_view_download.asp", "Tarnwick_view_out,001001001001nI000035021Tarnwick_view_out_end");
    EXPECT_THAT(download_notices(DownloadMode::all_new).text().toLower(), contains("dnrnam_j18"));
}

TEST_F(Download, TakesAFileOfAnySize)
{
    // A backup on the server can pass 2 GB, beyond what an integer column holds.
    for (const qint64 bytes : {3'000'000'000LL, 999'999'999'999'999LL}) {
        // Without this the second pass would meet the notice that the first one stored.
        pub.pub_ref_tab.clear();
        Table list = list_of(solicitation_file, {"101-417"});
        // The first size is above 2,147,483,647, the limit of a signed 32-bit integer. The second
        // has 15 digits, the full width of the column.
        list.set("bytsiz_j18", bytes);
        EXPECT_THAT(import_downloadable_view(list),
            completes(0, "solicitation-file file 101-417 has been imported."));
    }
}

TEST_F(Download, SaysSoWhenTheDiskIsFull)
{
    {
        // The faults last as long as this object, so the enclosing block decides which calls meet
        // them.
        FaultyFileSystem disk;
        disk.refuse_writes("s101-417");
        EXPECT_THAT(download_notices(DownloadMode::one_new),
            completes(1,
                fmt("Can't decompress '101-417.twz' to '%1' via ZipLib. There is no room left on the disk "
                    "for member 's101-417.DBF'.",
                    folder.path())));
    }
    EXPECT_TRUE(pub.pub_dec_tab.is_open());
    {
        // Not even the list comes onto a disk that is as good as full.
        FaultyFileSystem disk;
        // 50,000,000 bytes count as 50.0 MB, half of what must stay free. Each of the three entry
        // points below makes this check and names what it was about to fetch.
        disk.report_free_space(50'000'000);
        EXPECT_THAT(download_notices(DownloadMode::one_new),
            completes(1,
                "There is not room on the disk to download solicitation files: 100.0 MB must stay free, "
                "and 50.0 MB is free."));
        EXPECT_THAT(dnltyp_to_dnl_view(contract_file).text(),
            contains("to download the list of contract files: 100.0 MB must stay free"));
        EXPECT_THAT(import_downloadable_view(list_of(solicitation_file, {"101-417"})).text(),
            contains("to download 101-417: 100.0 MB must stay free"));
    }
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());
    // The failed tries stored no notice, so 101-417 is still the next file.
    EXPECT_THAT(download_notices(DownloadMode::one_new),
        completes(0, "solicitation-file file 101-417 has been imported."));
}

} // namespace
} // namespace tw::test
