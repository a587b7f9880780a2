/*
 * Checks host names, shortens them for messages, and gives all transfers their silence limit and
 * their errors.
 */
#include "platform/net/network.h"

#include "platform/base/text.h"

#include <QRegularExpression>

namespace tw {

QString checked_host(const QString& host)
{
    // "mail.example.com:25" and "[::1]:25" pass; an empty text, a path or a closing line break
    // does not.
    static const QRegularExpression form(R"(\A(\w[\w.-]*|\[[[:xdigit:]:.]+\])(:\d{1,5})?\z)");
    if (!form.match(host).hasMatch()) {
        // What stands before an "@" may be a password.
        if (host.contains('@'))
            throw network_error(fmt("'%1' is not a host name, since it holds a login", shown_host(host)));
        throw network_error(fmt("'%1' is not a host name", host));
    }
    return host;
}

QString shown_host(const QString& host)
{
    return host.section('@', -1);
}

std::chrono::seconds silence_limit()
{
    const int given = qEnvironmentVariableIntValue("TARNWICK_SILENCE_LIMIT");
    // An unset or unreadable variable reads as 0, so it gives 120 too.
    return std::chrono::seconds(given > 0 ? given : 120);
}

Error network_error(const QString& message, std::source_location where)
{
    return {ErrorNumber::component, message, where};
}

} // namespace tw
