/*
 * Sends mail by SMTP or, when the account names no host, through the machine's sendmail program.
 * Both `sign_on` and `send` choose the way by whether the host is blank. On the SMTP way the
 * private `perform` turns the host into an address, adds the login and passes the exchange to one
 * connection that it keeps. A failure on either way throws.
 */
#include "platform/net/mail_session.h"

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/base/waiting.h"
#include "platform/system/components.h"
#include "platform/system/machine.h"
#include "platform/system/process.h"

#include <QRegularExpression>
#include <QUrl>

namespace tw {
namespace {

Path sendmail_program()
{
    // An ordinary user's search path lacks its usual folder.
    for (const Path& program : {find_on_search_path("sendmail"), Path("/usr/sbin/sendmail")}) {
        if (program.is_file())
            return program;
    }
    throw network_error("No mail server is set up, and this machine has no sendmail");
}

void hand_to_sendmail(const MailMessage& message)
{
    const PrivateFolder folder;
    const Path input = folder / "message";
    // Mail on the wire ends its lines with CRLF, but a local sendmail expects the plain line feeds
    // of the machine's own texts.
    write_file(input, message.encoded().replace("\r\n", "\n"), OpenMode::create_private);

    // With "-i" a line holding a single dot does not end the message early, and "-f" sets the
    // envelope's sender.
    const ProgramRun run =
        run_program({sendmail_program().text(), "-i", "-f", message.sender(), message.recipient()},
            {.limit = silence_limit(), .input = input});
    if (run.end == ProgramRun::End::timed_out)
        throw network_error("sendmail has stopped answering");
    if (!run.succeeded())
        throw network_error(fmt("sendmail failed with status %1", run.status));
}

/// "Sending a.txt by mail to quotes@example.com through mail.example.com.", with "a.txt and b.txt" or
/// "a.txt, b.txt and c.txt" for several files, and "the mail" for none.
QString sending_text(const MailMessage& message, const QString& host)
{
    QStringList files = message.attachment_names();
    if (files.isEmpty())
        return fmt("Sending the mail to %1 through %2.", message.recipient(), host);
    const QString last = files.takeLast();
    const QString named = files.isEmpty() ? last : files.join(", ") + " and " + last;
    return fmt("Sending %1 by mail to %2 through %3.", named, message.recipient(), host);
}

QString local_address()
{
    const QString address = qEnvironmentVariable("USER") + '@' + machine_name();
    return is_mail_address(address) ? address : "tarnwick@localhost";
}

} // namespace

QString mail_url(QString server)
{
    static const QRegularExpression scheme(R"(\A\s*(smtps?)://)", QRegularExpression::CaseInsensitiveOption);
    bool is_implicit = false;
    if (const QRegularExpressionMatch given = scheme.match(server); given.hasMatch()) {
        is_implicit = lower(given.captured(1)) == "smtps";
        server = server.mid(given.capturedLength());
        if (server.endsWith('/'))
            server.chop(1);
    }
    const QString host = checked_host(trim(server));
    is_implicit = is_implicit || QUrl("smtp://" + host).port() == 465;
    return (is_implicit ? "smtps://" : "smtp://") + host;
}

void register_mail_components()
{
    using namespace mail_component;
    for (const char* name : {mapi_session, mapi_messages, outlook, safe_mail_item, mapi_utilities, smtp})
        register_component(name);
}

void MailSession::sign_on()
{
    const Waiting waiting(fmt(
        "Signing on to the mail server %1.", is_blank(server_.host) ? "sendmail" : shown_host(server_.host)));
    // With a blank host only the throw of `sendmail_program` counts. The empty exchange has no
    // content, so the server gets the login and a NOOP, but no mail.
    if (is_blank(server_.host))
        sendmail_program();
    else
        perform({});
}

void MailSession::send(MailMessage message)
{
    if (message.sender().isEmpty())
        message.set_sender(is_mail_address(server_.login) ? server_.login : local_address());
    const Waiting waiting(
        sending_text(message, is_blank(server_.host) ? "sendmail" : shown_host(server_.host)));
    if (is_blank(server_.host))
        hand_to_sendmail(message);
    else
        perform({.content = message.encoded(), .sender = message.sender(), .recipient = message.recipient()});
}

void MailSession::perform(Exchange exchange)
{
    exchange.url = mail_url(server_.host);
    // Half a login is dropped whole. An empty login also lets the transfer go on without STARTTLS,
    // while a filled one demands TLS.
    if (!server_.login.isEmpty() && !server_.password.isEmpty()) {
        exchange.login = server_.login;
        exchange.password = server_.password;
    }
    // Made at the first exchange and then kept, so that later messages can use the same line.
    if (!connection_)
        connection_.emplace();
    connection_->perform(exchange);
}

} // namespace tw
