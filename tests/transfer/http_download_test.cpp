/*
 * Downloads from a web server that the sandbox runs, then compares the returned Completion, the
 * target file and the requests that the server logged. The fixture serves one file of 300,000
 * bytes and puts an older file at the target, so a test can tell a replaced, a removed and an
 * untouched target apart. The setting http_download_type changes how a download fails: under one
 * value the target is gone afterwards, under another the old file stays and the text is worded
 * differently. The MakerAddresses tests at the end need no server; they store settings with putkey
 * and read back what the address functions make of them.
 */
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "support/program/program_folder.h"
#include "support/program/sandbox.h"
#include "transfer/http_download.h"
#include "transfer/maker_addresses.h"

#include <QTimer>

namespace tw::test {
namespace {

using namespace std::chrono_literals;

class HttpDownload : public ProgramFolder {
protected:
    explicit HttpDownload(const QStringList& options = {}) : sandbox({"web"}, options)
    {
        sandbox.serve("a file.bin", content);
        write_file(target, "old");
    }

    /// The text of a download that must fail.
    QString failure(const QString& url, std::chrono::seconds limit = 60s)
    {
        // The query with the password is added here. The expected texts give the address without
        // it, so each exact comparison also proves that the query is not repeated to the user.
        const Completion download = http_download(url + "?lgp=secret", target, limit);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns text.
        EXPECT_EQ(download.code(), 1) << url.toStdString();
        return download.text();
    }

    // The order of these members matters: home asks the sandbox for its address and url is built
    // on home. The constructor body runs after all of them are set, so it may use content and
    // target.
    Sandbox sandbox;
    const QByteArray content = every_byte(300'000);
    const QString home = sandbox.setting("tarnwick_home_url");
    const QString url = home + "a file.bin";
    const Path target = folder / "got it.bin";
};

TEST_F(HttpDownload, BothMethodsBringEveryByteAndFollowRedirects)
{
    for (const char* method : {"", "DOS Window", "Not Visible", "Not Visable"}) {
        SCOPED_TRACE(method);
        putkey("http_download_type", method);
        // "%2D" is an escaped hyphen already. The server must get it as it is, neither decoded to
        // "a-b" nor escaped again to "a%252Db", while the space in the path does become "%20".
        EXPECT_THAT(http_download(url + "?lgp=a%2Db", target, 60s), completes(0, "http_download started."));
        EXPECT_TRUE(read_file(target) == content);
        EXPECT_EQ(sandbox.requests().last(), "GET /a%20file.bin?lgp=a%2Db");

        // The target still holds the bytes of the step before, so finding the page in it shows
        // that a download replaces what is there.
        EXPECT_TRUE(http_download(home, target, 60s));
        EXPECT_THAT(read_file(target), contains("<h1>Tarnwick Corp</h1>"));
    }
    EXPECT_TRUE(http_get_page(url, target, 60s));
    EXPECT_TRUE(read_file(target) == content);
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());
}

TEST_F(HttpDownload, AFailureOfTearLeavesNeitherTheFileNorThePassword)
{
    const TempFolder system_temp;
    qputenv("TMPDIR", system_temp.path().text().toUtf8());
    // Case counts in this value: "not visible" gives the failures of TEAR tested here, "Not
    // Visible" those of the next test.
    putkey("http_download_type", "not visible");

    EXPECT_EQ(failure(home + "missing"), fmt("HTTP download of %1missing Error 404.", home));
    // The fixture wrote an old file here, so its absence means that the failed download took it
    // away.
    EXPECT_FALSE(target.exists());
    EXPECT_EQ(failure("file:///etc/passwd"),
        "HTTP download of file:///etc/passwd unsuccessful. Protocol \"file\" not supported or disabled in libcurl.");
    const QString unsuccessful = fmt("HTTP download of %1 unsuccessful. ", url);
    sandbox.set_fault("web", Fault::refuse);
    EXPECT_EQ(failure(url), unsuccessful + "The server answered with the error code 503.");
    sandbox.set_fault("web", Fault::cut);
    EXPECT_EQ(failure(url), unsuccessful + "The connection broke off before the whole file had come.");
    {
        const ShortSilenceLimit limit;
        sandbox.set_fault("web", Fault::stall);
        EXPECT_EQ(failure(url), unsuccessful + "The server did not answer for 2 seconds.");
    }
    // The short silence limit ended with the block above, so now the one second allowed for the
    // whole download runs out first, and the text is that of a process stopped for time.
    sandbox.set_fault("web", Fault::stall);
    EXPECT_EQ(failure(url, 1s), "Process timed out.");
    erase_file(folder / "TEAR");
    EXPECT_EQ(failure(url), "Error code: 2");

    EXPECT_TRUE(list_folder(system_temp.path()).empty());
    // The environment outlives the test; later tests in this process would inherit a folder that
    // belonged to this one.
    qunsetenv("TMPDIR");
}

TEST_F(HttpDownload, AFailureOutOfSightKeepsTheOldFileAndTheScreensAlive)
{
    const ShortSilenceLimit limit;
    putkey("http_download_type", "Not Visible");
    // The name of the temporary file cannot be foreseen, so only the text before and after it is
    // compared.
    const auto expect_failure = [&](const QString& address, const QString& cause) {
        const QString text = failure(address);
        EXPECT_TRUE(text.startsWith("Unable to get " + pub.pub_temp.text())
            && text.endsWith(".fil from " + address + ". " + cause))
            << text.toStdString();
    };
    // A QTimer fires only while the event loop runs, so the ticks counted during a wait show that
    // the screens stay alive. The stall alone lasts 2 seconds, room for about 200 ticks of 10 ms,
    // which makes "more than 5" a loose bound.
    int ticks = 0;
    QTimer timer;
    timer.callOnTimeout([&] { ticks += Waiting::is_active(); });
    timer.start(10);

    expect_failure(home + "missing", "The server answered with the error code 404.");
    for (const auto& [fault, cause] :
        {std::pair{Fault::refuse, "The server answered with the error code 503."},
            {Fault::cut, "The connection broke off before the whole file had come."},
            {Fault::stall, "The server did not answer for 2 seconds."}}) {
        sandbox.set_fault("web", fault);
        expect_failure(url, cause);
    }
    sandbox.stop();
    expect_failure(url, "The server refused the connection.");

    EXPECT_GT(ticks, 5);
    EXPECT_EQ(read_file(target), "old");
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());
}

TEST_F(HttpDownload, ALoginInTheAddressReachesNeitherTheWaitNorTheFailure)
{
    QStringList told;
    Waiting::set_observer([&](const QString& text) { told << text; });
    const QString with_login = QString(url).replace("http://", "http://demo:secret@");
    sandbox.set_fault("web", Fault::refuse);
    for (const char* method : {"", "Not Visible"}) {
        SCOPED_TRACE(method);
        putkey("http_download_type", method);
        EXPECT_THAT(failure(with_login), testing::Not(contains("secret")));
    }
    Waiting::set_observer({});
    // This proves that the wait was observed at all; on an empty list the next check would pass
    // without testing anything.
    EXPECT_THAT(told, testing::Contains(fmt("Waiting for %1.", url)));
    EXPECT_THAT(told.join('\n'), testing::Not(contains("secret")));
    EXPECT_EQ(
        shown_url("ftp://someone@127.0.0.1:2121/in/a@b.txt?lgp=secret"), "ftp://127.0.0.1:2121/in/a@b.txt");
    // A password typed in as it is, whose "/" and "?" come before the host.
    EXPECT_EQ(shown_url("http://demo:p@ss:w/rd%20?&@127.0.0.1:8080/Queries/?lgp=secret"),
        "http://127.0.0.1:8080/Queries/");
    EXPECT_EQ(shown_url("http://demo:pa/ss@127.0.0.1/"), "http://127.0.0.1/");
    // Colons inside the brackets and an "@" in the path must not be taken for a login.
    EXPECT_EQ(shown_url("http://[::1]:8080/a@b/c"), "http://[::1]:8080/a@b/c");
}

class HttpsDownload : public HttpDownload {
protected:
    HttpsDownload() : HttpDownload({"tls=yes"}) {}
};

TEST_F(HttpsDownload, TakesOnlyATrustedCertificate)
{
    EXPECT_EQ(failure(url),
        fmt("HTTP download of %1 unsuccessful. The server's certificate is not one that this machine trusts.",
            url));
    sandbox.trust_certificate();
    EXPECT_TRUE(http_download(url, target, 60s));
}

using MakerAddresses = ProgramFolder;

TEST_F(MakerAddresses, RepairReplacesOnlyRetiredAndMissingOnes)
{
    const auto repaired = [](const char* setting, const QString& value) {
        putkey(setting, value);
        EXPECT_TRUE(tarnwick_client_hostname_setup());
        return getkey(setting);
    };
    EXPECT_EQ(repaired("tarnwick_home_url", "http://10.0.0.7/"), "http://10.0.0.7/");
    EXPECT_EQ(repaired("tarnwick_web_query_url", ""), "http://query.tarnwick.invalid/");
    EXPECT_EQ(repaired("tarnwick_ftp_url", ""), "");
    EXPECT_EQ(get_tarnwick_ftp_url(), "tarnwick.invalid");

    putkey("tarnwick_default_home_url", "http://new/");
    putkey("tarnwick_retired_home_url", "http://old/");
    putkey("tarnwick_retired_web_server", "10.0.0.7");
    putkey("tarnwick_retired_ftp_server", "10.0.0.8");
    for (const char* retired : {"", "HTTP://OLD/", "http://10.0.0.7/X/"})
        EXPECT_EQ(repaired("tarnwick_home_url", retired), "http://new/");
    EXPECT_EQ(repaired("tarnwick_home_url", "http://old/path/"), "http://old/path/");
    EXPECT_EQ(repaired("tarnwick_ftp_url", "10.0.0.8"), "ftp.tarnwick.invalid");
    EXPECT_EQ(repaired("tarnwick_ftp_url", "10.0.0.81"), "10.0.0.81");
}

TEST_F(MakerAddresses, TheRootDropsOnlyALastFolderCalledX)
{
    // The folder must be exactly "x", in either case, and closed by a slash: "aX/" only ends in
    // the letter, and "/X" lacks the slash, so both stay.
    for (const auto& [home, root] : {std::pair{"http://a/x/", "http://a/"}, {"http://a/aX/", "http://a/aX/"},
             {"http://a/X", "http://a/X"}}) {
        putkey("tarnwick_home_url", home);
        EXPECT_EQ(get_tarnwick_root_url(), root);
    }
}

TEST_F(MakerAddresses, ARequestEscapesEveryValue)
{
    // The "&" and "=" inside the part must not add a second lgn to the query. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ((QueryParms{"http://q/", "a b", "p-&"}.request("find", {{"part", "1-2&lgn=x#"}})),
        "http://q/Queries/find.asp?lgn=a%20b&lgp=p%2D%26&part=1-2%26lgn%3Dx%23");
}

} // namespace
} // namespace tw::test
