#include "transfer/http_download.h"

#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/outside_programs.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "platform/net/http.h"
#include "platform/system/machine.h"

#include <QRegularExpression>
#include <QUrl>

namespace tw {
namespace {

bool downloads_out_of_sight()
{
    // Older installations hold the misspelling.
    const QString type = trim_right(getkey("http_download_type"));
    return type == "Not Visible" || type == "Not Visable";
}

Completion download_out_of_sight(const QString& url, const Path& file)
{
    const WorkFile work(client_path(".fil"));
    const Completion fetched = http_get_urlmon(url, work.path());
    if (fetched)
        replace_with_copy(work.path(), file);
    return fetched;
}

/// Each run has a folder of its own in place of the root of drive C:. So nobody else reads the password in
/// the parameter file, and a downloader that overran its time cannot hand its page to a later fetch.
class DownloaderRun {
public:
    Path operator/(const QString& name) const { return folder_ / name; }

    Completion fetch(
        const QString& command_line, const QString& url, const Path& file, std::chrono::seconds limit) const
    {
        const Path told = folder_ / "told.txt";
        const Completion run =
            run_application(command_line, static_cast<int>(limit.count()), folder_.path(), told);
        // A server that trickles its page never falls silent, and the downloader is stopped at the limit.
        if (!run && run.text() == "Process timed out.")
            return run.knowing_cause(fmt("The download did not end within %1 seconds", limit.count()));
        if (!run)
            return run;
        if (!output().exists()) {
            return with_cause(fail("HTTP download of %1 unsuccessful.", shown_url(url)),
                cause_in_output(told, {url.section('?', 1), QUrl(url).password()}));
        }
        if (file_name_to_size(output()) <= 0)
            return fail("HTTP download of %1 Error 404.", shown_url(url));
        replace_with_copy(output(), file);
        return run;
    }

    Path output() const { return folder_ / "html.fil"; }

private:
    PrivateFolder folder_;
};

} // namespace

Completion http_download(const QString& url, const Path& file, std::chrono::seconds limit)
{
    const Completion fetched = try_http_download(url, file, limit);
    return fetched ? started("http_download")
                   : Completion(1, fetched.text(), fetched.is_disk_full()).knowing_cause(fetched.cause());
}

Completion try_http_download(const QString& url, const Path& file, std::chrono::seconds limit)
{
    const Waiting waiting(fmt("Waiting for %1.", shown_url(url)));
    if (!downloads_out_of_sight())
        return tear_download(url, file, pub.pub_default_location, limit);
    return or_failure([&] { return download_out_of_sight(url, file); });
}

Completion http_get_urlmon(const QString& url, const Path& file)
{
    Fetch fetch = Fetch::failed;
    QString cause;
    if (const Attempt attempt = tolerate([&] { fetch = fetch_url(url, file, &cause); }); !attempt)
        cause = attempt.message();
    if (fetch != Fetch::done)
        return with_cause(fail("Unable to get %1 from %2", file, shown_url(url)), cause);
    if (!file.exists())
        return fail("%1 not downloaded from %2", file, shown_url(url));
    return succeed("%1 downloaded from %2", file, shown_url(url));
}

Completion tear_download(
    const QString& url, const Path& file, const Path& tear_folder, std::chrono::seconds limit)
{
    tolerate([&] { erase_file(file); });
    return or_failure([&] {
        const DownloaderRun run;
        write_file(run / "tearparm.txt", url.toUtf8(), OpenMode::create_private);
        return run.fetch(quote_argument((tear_folder / "TEAR").resolved()) + " h", url, file, limit);
    });
}

Completion http_get_page(const QString& url, const Path& file, std::chrono::seconds limit)
{
    if (url.contains('\r') || url.contains('\n'))
        return fail("An address cannot hold a line break.");
    return or_failure([&] {
        const DownloaderRun run;
        write_file(
            run / "page.txt", fmt("%1\r\n%2\r\n", url, run.output()).toUtf8(), OpenMode::create_private);
        const Path program = pub.pub_default_location / "getpage";
        return run.fetch(quote_argument(program.resolved()) + " page.txt", url, file, limit);
    });
}

QString shown_url(const QString& url)
{
    QString shown = url.section('?', 0, 0);
    // A login written into the address, as the drawing site's is, goes no further than the query does.
    const qsizetype host = shown.indexOf("://") + 3;
    if (host < 3)
        return shown;
    const qsizetype path = shown.indexOf('/', host);
    if (const qsizetype login_end = shown.lastIndexOf('@', path < 0 ? -1 : path); login_end >= host)
        shown.remove(host, login_end + 1 - host);

    // A password written in as it is typed may hold a "/" or a "?" of its own, and then what is left is a
    // piece of it: the login ends at the last "@" that a host name follows.
    static const QRegularExpression host_name(R"(\A(\w[\w.-]*|\[[[:xdigit:]:.]+\])(:\d{1,5})?(?=[/#]|\z))");
    if (host_name.match(shown.mid(host)).hasMatch())
        return shown;
    static const QRegularExpression after_login(
        R"(@((\w[\w.-]*|\[[[:xdigit:]:.]+\])(:\d{1,5})?)(?=[/?#]|\z))");
    QRegularExpressionMatch last;
    for (QRegularExpressionMatchIterator found = after_login.globalMatch(url, host); found.hasNext();)
        last = found.next();
    if (!last.hasMatch())
        return shown;
    return url.left(host) + url.mid(last.capturedStart(1)).section('?', 0, 0);
}

} // namespace tw
