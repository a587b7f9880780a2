#include "transfer/ftp_upload.h"

#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/outside_programs.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "transfer/upload_script.h"

namespace tw {
namespace {

constexpr int least_seconds = 60;

UploadScript create_script(
    const ServerAccount& account, const Path& file, const QString& remote_name, const Path& listing)
{
    const QString remote = quote_argument(remote_name);
    const QString passing = unique_name();
    const QStringList lines{
        "user " + quote_argument(account.login),
        account.password,
        "binary",
        "hash",
        fmt("mdelete %1 %2", remote, passing),
        fmt("put  %1 %2", quote_argument(file.resolved()), passing),
        fmt("rename %1 %2", passing, remote),
        "ls * " + listing.name(),
        "bye",
    };
    return {lines, "\r\n"};
}

/// Whether the server's listing shows the file and, when it does not, why, as far as that is known.
struct FtpOutcome {
    bool is_confirmed = false;
    QString cause;
};

FtpOutcome upload_and_look(const ServerAccount& account, const Path& file, const QString& remote_name)
{
    const Path listing = pub.pub_default_location / (seq_no_to_dta_name(get_session_seq_no()) + ".txt");
    const UploadScript script = create_script(account, file, remote_name, listing);
    erase_file(listing);
    const WorkFile output(client_path(".txt"));

    const QString command_line =
        fmt("ftp -n -i -s:%1 %2", quote_argument(script.path().text()), quote_argument(account.host));
    const Waiting sending(fmt("Sending %1 to the upload host %2.", file.name(), shown_host(account.host)));
    const int limit = upload_time_limit(file_name_to_size(file), least_seconds);
    // The ftp program is stopped at the upload's limit, which may come before the silence limit.
    if (const Completion run =
            run_application(command_line, limit, listing.folder(), output.path(), silence_within(limit));
        !run) {
        if (run.text() == "Process timed out.")
            return {false, fmt("The upload did not end within %1 seconds", limit)};
        return {false, fmt("The ftp program could not be started (%1)", run.text())};
    }
    if (!listing.exists()
        || !QString::fromUtf8(read_file(listing)).contains(remote_name, Qt::CaseInsensitive))
        return {false, cause_in_output(output.path(), {account.password})};
    tolerate([&] { erase_file(listing); });
    return {true, {}};
}

FtpOutcome try_ftp_put(const ServerAccount& account, const Path& file, const QString& remote_name)
{
    const QString name = is_blank(remote_name) ? file.name() : trim(remote_name);
    FtpOutcome outcome;
    if (const Attempt attempt = tolerate([&] { outcome = upload_and_look(account, file, name); }); !attempt)
        outcome.cause = attempt.message();
    return outcome;
}

} // namespace

Completion nftp_to_tarnwick_url(
    const QString& host, const Path& folder, const QString& file_name, const QString& remote_name)
{
    if (const QString unreadable = unreadable_password("tarnwick_ftp_password"); !unreadable.isEmpty())
        return fail("%1", unreadable);
    const ServerAccount account{host, getkey("tarnwick_ftp_login"), getkey("tarnwick_ftp_password")};
    const FtpOutcome put = try_ftp_put(account, Path(trim(folder.text())) / trim(file_name), remote_name);
    if (!put.is_confirmed)
        return with_cause(
            fail("Unable to FTP %1 to Tarnwick Corp Server %2", file_name, shown_host(host)), put.cause);
    return succeed("%1 FTPed to Tarnwick Corp Server.", file_name);
}

bool ftp_put(const ServerAccount& account, const Path& file, const QString& remote_name)
{
    return try_ftp_put(account, file, remote_name).is_confirmed;
}

} // namespace tw
