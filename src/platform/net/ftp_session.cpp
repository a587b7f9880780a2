#include "platform/net/ftp_session.h"

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace tw {
namespace {

QByteArray command(const char* verb, const QString& name)
{
    if (name.contains('\r') || name.contains('\n'))
        throw network_error("A file name cannot hold a line break");
    return verb + (' ' + name.toUtf8());
}

} // namespace

void FtpSession::put(const Path& file, const QString& remote_name)
{
    perform({.content = read_file(file)}, remote_name);
}

void FtpSession::rename(const QString& from, const QString& to)
{
    perform({.commands = {command("RNFR", from), command("RNTO", to)}});
}

void FtpSession::remove(const QString& remote_name)
{
    perform({.commands = {command("*DELE", remote_name)}});
}

QByteArray FtpSession::list()
{
    QByteArray names;
    perform({.receive = [&](QByteArrayView piece) { names.append(piece); }});
    return names;
}

void FtpSession::perform(Exchange exchange, const QString& remote_name)
{
    const QString escaped_name = QString::fromLatin1(remote_name.toUtf8().toPercentEncoding());
    exchange.url = fmt("ftp://%1/%2", checked_host(account_.host), escaped_name);
    exchange.login = account_.login;
    exchange.password = account_.password;
    connection_.perform(exchange);
}

} // namespace tw
