/*
 * Drives the software upgrade against a sandbox web server, from the version query through the
 * download to the installation after a restart. The fixture points the program's settings at the
 * sandbox before each test. A test then serves a reply or a package, queues the dialogs it
 * expects, starts the download, and looks at the completion and the files left in the program
 * folder.
 */
#include "admin/releases.h"
#include "intake/notice_actions.h"
#include "intake/screens/notice_list_screen.h"
#include "platform/base/files.h"
#include "platform/zip/zip_archive.h"
#include "support/program/program_screens.h"
#include "support/program/sandbox.h"

namespace tw::test {
namespace {

class Releases : public ProgramScreens {
protected:
    Releases() { sandbox.store_settings(); }

    static Completion download()
    {
        return download_software([](const QString&) {});
    }

    // A member is built before the constructor's body runs, and that body already needs the
    // sandbox to store its settings.
    Sandbox sandbox{{"web"}};
    const QString package_page = "Releases/V3-091613/tarnwick.twz";
};

TEST_F(Releases, ReadTheVersionReply)
{
    const QString address = getkey("tarnwick_web_query_url");
    // Serves the reply and asks at once. The address was read beforehand, so it stays the same for
    // every reply and for the stopped server.
    const auto ask = [&](const QByteArray& reply) {
        sandbox.serve("Queries/getver_10.asp", reply);
        return get_tarnwick_dnl_version("3.00", address);
    };
    // Single and double quotes are both stripped, and the line end does not become part of the
    // folder.
    const Result<Release> offered = ask("Tarnwick,,v='3.1',f=\"a/b\"\r\n");
    EXPECT_EQ(offered->version, "3.1");
    EXPECT_EQ(offered->sub_folder, "a/b");
    EXPECT_EQ(pub.pub_comp.extra, "a/b");

    EXPECT_THAT(ask("Tarnwick,unknown").completion(),
        completes(2, "No upgrade for version '3.00' is currently available."));
    EXPECT_EQ(ask("<html>").text(), "An error occured connecting to Tarnwick Corp Server.");
    // Each reply names version 3 and is still refused: the folder is missing or empty-handed,
    // climbs upwards, holds a character that would end a URL's path, or breaks the line.
    for (const char* rest : {"", ",f=../x", ",f=a?b", ",f=a#", ",f=a\r\nHost: b"})
        EXPECT_EQ(
            ask(QByteArray("Tarnwick,a,v=3") + rest).text(), "Tarnwick version no cannot be determined.");

    // Comes last, since nothing here starts the server again.
    sandbox.stop();
    EXPECT_EQ(ask("").text(),
        fmt("Unable to connect to  %1. Is the Internet connection working? The server refused the connection.",
            address));
}

TEST_F(Releases, AreDownloadedFromTheMainScreenAndInstalledByTheImport)
{
    NoticeListScreen screen("");
    user.visit(screen, [&] {
        dialogs.expect("Confirm Tarnwick software download request", Answer::no);
        user.click("Download Software");
        EXPECT_EQ(user.status(), "Tarnwick software download request cancelled.");

        dialogs.expect("Confirm Tarnwick software download request", Answer::yes);
        dialogs.expect("Restart Tarnwick to install version 3.00.091613");
        user.click("Download Software");
        EXPECT_FALSE(screen.is_open());
    });
    // The new files are looked for after a restart and an import, not after the download itself.
    ASSERT_TRUE(restart());
    EXPECT_TRUE(import_notice());
    EXPECT_TRUE((folder / "Release.htm").exists());
}

TEST_F(Releases, MustBeSoundArchives)
{
    sandbox.serve(package_page, "<html>Please log in</html>");
    dialogs.expect("Upgrade Tarnwick from 3.00.060813 to 3.00.091613?", Answer::yes);
    EXPECT_THAT(
        download(), completes(1, "Unable to complete the download. It cannot be read as a ZIP archive."));
    EXPECT_FALSE((folder / "tarnwick.twz").exists());
}

/// The downloader tells only that it failed, so the folder that was to take the package is looked at.
TEST_F(Releases, SayWhyTheirFolderCouldNotTakeThem)
{
    write_file(folder / "import", "a file where the folder was");
    const Path gone = folder / "import/";
    EXPECT_THAT(download_tarnwick_sw_release(get_tarnwick_www_home_url(), "V3-091613", gone).completion(),
        completes(1, fmt("Unable to complete the download. The folder '%1' does not exist.", gone)));
}

TEST_F(Releases, ReplaceTheLauncherOnlyWithWinZipAndConsent)
{
    const TempFolder maker;
    write_file(maker / "tarnwk1.ex_", "new");
    pack_zip(maker / "release.zip", {{maker / "tarnwk1.ex_"}});
    sandbox.serve(package_page, read_file(maker / "release.zip"));
    write_file(folder / "tarnwk1.exe", "old");

    // The yes case must be last: the folder is shared by all three, and "new" would spoil a later
    // check for "old".
    const std::tuple<const char*, std::optional<Answer>, const char*> cases[] = {
        {"Automatic", {}, "old"}, {"WinZip", Answer::no, "old"}, {"WinZip", Answer::yes, "new"}};
    for (const auto& [tool, consent, launcher] : cases) {
        putkey("zip_sw", tool);
        dialogs.expect("Upgrade Tarnwick", Answer::yes);
        if (consent)
            dialogs.expect("holds program code", *consent);
        // An empty consent also differs from no, so the "Automatic" case expects a completed
        // download although no question about program code is queued.
        if (consent != Answer::no)
            dialogs.expect("download complete");
        EXPECT_EQ(bool(download()), consent != Answer::no);
        EXPECT_EQ(read_file(folder / "tarnwk1.exe"), launcher);
    }
}

} // namespace
} // namespace tw::test
