#include "transfer/sftp_upload.h"

#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/machine_facts.h"
#include "core/outside_programs.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "transfer/upload_script.h"

#include <QRegularExpression>

namespace tw {
namespace {

constexpr int least_seconds = 90;

/// One thing for the console to do, and how to tell from its log whether it did.
struct Errand {
    /// What every text about it begins with.
    QString title;
    QStringList commands;
    /// The log's words for its beginning; the next status code is its outcome.
    QString start_in_log;
    /// What the status line says meanwhile.
    QString waiting_for;
    int seconds = least_seconds;
};

QString escaped(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QStringList script_lines(const SftpServer& server, const QStringList& commands)
{
    const auto& [host, login, password] = server.account;
    const QString open = fmt("open sftp://%1:%2@%3 -hostkey=%4", escaped(login), escaped(password),
        checked_host(host), quote_argument(server.host_key));
    return QStringList{"option batch abort", "option confirm off", open} << commands << "exit";
}

/// The console's last word on a failure, for a caller that names the failure in words of its own.
QString last_line(const QString& log)
{
    const QStringList lines = log.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : trim(lines.last());
}

Completion judged_by_log(const Errand& errand, const QString& log)
{
    const qsizetype start = log.indexOf(errand.start_in_log, 0, Qt::CaseInsensitive);
    if (start < 0)
        return fail("%1 failed - log A: %2", errand.title, log);

    const QString label = "status code: ";
    const qsizetype status = log.indexOf(label, start + errand.start_in_log.size(), Qt::CaseInsensitive);
    const QStringView number = status < 0 ? QStringView() : QStringView(log).mid(status + label.size());
    if (number.isEmpty() || number.front() < '0' || number.front() > '9')
        return fail("%1 failed - log B: %2", errand.title, log);
    if (const Decimal code = Decimal::leading(number); !code.is_zero())
        return fail("%1 failed - log C (%2):%3", errand.title, code, log);
    return succeed("%1 succeeded.", errand.title);
}

Completion judge(const Errand& errand, const QString& log)
{
    const Completion judged = judged_by_log(errand, log);
    return judged ? judged : judged.knowing_cause(last_line(log));
}

Completion run_console(const SftpServer& server, const Errand& errand)
{
    // A host that is no host name fails before the console starts, and under the errand's words all the same.
    QStringList lines;
    if (const Attempt written = tolerate([&] { lines = script_lines(server, errand.commands); }); !written) {
        const QString said = written.message().endsWith('.') ? written.message() : written.message() + '.';
        return fail("%1 failed - %2", errand.title, said).knowing_cause(said);
    }
    const UploadScript script(lines, {});
    const Path log = client_path(".txt", "idnotp");
    const QString command_line =
        fmt("%1 /script=%2 /log=%3", quote_argument(server.program_folder + "winscp.com"),
            quote_argument(script.path().text()), quote_argument(log.resolved()));
    // Plain, for the caller may know the file by a better name than the copy that travels.
    const Waiting waiting(errand.waiting_for, Waiting::Detail::plain);
    // The console is stopped at the errand's limit, which may come before the silence limit.
    if (const Completion run = run_application(
            command_line, errand.seconds, pub.pub_default_location, {}, silence_within(errand.seconds));
        !run)
        return fail("%1 failed - %2", errand.title, run.text()).knowing_cause(run.text());
    return judge(errand, log.exists() ? QString::fromUtf8(read_file(log)) : QString());
}

} // namespace

Completion sftp_to_tarnwick_url(const Path& folder, const QString& file_name, const QString& remote_name)
{
    if (const QString unreadable = unreadable_password("tarnwick_sftp_password"); !unreadable.isEmpty())
        return fail("%1", unreadable);
    const Waiting sending(
        fmt("Sending %1 to the upload host %2.", file_name, shown_host(trim(getkey("tarnwick_sftp_host")))));
    // The file may have its remote name already, and is then no copy to be erased.
    const Path file = folder / remote_name;
    std::optional<WorkFile> copy;
    if (!file.is_same_as(folder / file_name)) {
        copy.emplace(file);
        if (const Completion copied = copy_file_wait_retry(folder / file_name, file, true); !copied)
            return copied;
    }
    const ServerAccount account{
        trim(getkey("tarnwick_sftp_host")), getkey("tarnwick_sftp_login"), getkey("tarnwick_sftp_password")};
    return upload_file({get_program_folder(), account, getkey("tarnwick_sftp_host_key")}, file);
}

Completion upload_file(const SftpServer& server, const Path& file, const QString& options)
{
    const QString mode = options.contains("ascii", Qt::CaseInsensitive) ? "ascii" : "binary";
    return or_failure([&] {
        const Errand upload{fmt("'%1' SFTP upload to %2", file, shown_host(server.account.host)),
            {"option transfer " + mode, "put " + quote_argument(file.resolved())},
            fmt("Copying \"%1\" to remote directory started", file.resolved()),
            fmt("Sending %1 to the upload host %2.", file.name(), shown_host(server.account.host)),
            upload_time_limit(file_name_to_size(file), least_seconds)};
        return run_console(server, upload);
    });
}

Completion add_account(const SftpServer& server, const QString& login, const QString& password)
{
    return or_failure([&] {
        const Errand creation{fmt("Adding the account '%1' to %2", login, shown_host(server.account.host)),
            {fmt("call ./add_account %1 %2", quote_argument(login), quote_argument(password))},
            "Calling \"./add_account\" started",
            fmt("Adding an account on the upload host %1.", shown_host(server.account.host))};
        return run_console(server, creation);
    });
}

Completion sftp_function(const QString& operation, const QStringList& arguments)
{
    const auto argument = [&](int place) { return arguments.value(place); };
    const SftpServer server{argument(0), {argument(1), argument(3), argument(4)}, argument(2)};
    if (operation == "upload_file")
        return upload_file(server, argument(5), argument(6));
    if (operation == "add_account")
        return add_account(server, argument(5), argument(6));
    return fail("Unknown sftp_function '%1'.", operation);
}

} // namespace tw
