#include "platform/net/exchange_causes.h"

#include "platform/base/text.h"
#include "platform/net/network.h"

#include <QUrl>

#include <cerrno>

namespace tw {
namespace {

bool is_web(const FailedExchange& failed)
{
    return failed.url.startsWith("http:") || failed.url.startsWith("https:");
}

QString host_of(const FailedExchange& failed)
{
    return QUrl(failed.url).host();
}

QString silence()
{
    return fmt("The server did not answer for %1 seconds", silence_limit().count());
}

/// Why the server's certificate was not taken, as far as it tells.
QString untrusted_certificate(const FailedExchange& failed)
{
    // OpenSSL's verdicts on the chain; libcurl, which compares the name itself, leaves 0 or 1 when only the
    // name failed, and the library may say so itself with 62.
    constexpr long sound = 0, unspecified = 1, expired = 10, wrong_name = 62;
    const long verdict = failed.certificate_verdict;
    if (verdict == expired)
        return "The server's certificate has expired";
    if (verdict == sound || verdict == unspecified || verdict == wrong_name)
        return fmt("The server's certificate is not made out to %1", host_of(failed));
    return "The server's certificate is not one that this machine trusts";
}

/// An FTP or mail server's refusal, by its code, such as 550.
QString refusal(const FailedExchange& failed)
{
    if (!failed.is_upload)
        return fmt("The server refused a command with the code %1", failed.status);
    return failed.url.startsWith("smtp")
        ? fmt("The mail server refused the message with the code %1", failed.status)
        : fmt("The server refused the file with the code %1", failed.status);
}

/// Empty where libcurl's code alone does not tell.
QString cause_by_code(const FailedExchange& failed)
{
    const long status = failed.status;
    switch (failed.result) {
    case CURLE_LOGIN_DENIED: return "The server refused the login";
    case CURLE_ABORTED_BY_CALLBACK: return silence();
    case CURLE_OPERATION_TIMEDOUT:
        // libcurl takes an FTP server's 421, which may come at once, for a time-out.
        if (status == 421 && !is_web(failed))
            return fmt("The server ended the connection with the code %1", status);
        return failed.passed_limit ? fmt("The transfer did not end within %1 seconds", failed.limit.count())
                                   : silence();
    case CURLE_URL_MALFORMAT: return "The address is not written in a form that can be used";
    case CURLE_COULDNT_RESOLVE_HOST: return fmt("No server is known by the name %1", host_of(failed));
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return "The server broke off the connection";
    case CURLE_SEND_ERROR:
        // Also a server that ends an upload midway, when the line breaks before its refusal can be read.
        return status < 400 ? "The server broke off the connection" : QString();
    case CURLE_SSL_CONNECT_ERROR: return "The encrypted connection could not be set up";
    case CURLE_PEER_FAILED_VERIFICATION: return untrusted_certificate(failed);
    case CURLE_TOO_MANY_REDIRECTS:
        return "The server sent the request on from one address to the next without end";
    case CURLE_WEIRD_SERVER_REPLY:
        // A refusal in the first reply is the greeting's, before any command or file.
        if (status >= 400 && failed.replies <= 1)
            return fmt("The server refused the connection with the code %1", status);
        return status < 400 ? "The server's answer could not be understood" : QString();
    case CURLE_UNSUPPORTED_PROTOCOL:
        // An answer that is not HTTP at all, such as another kind of server's greeting.
        return is_web(failed) && status == 0 ? "The server's answer could not be understood" : QString();
    case CURLE_COULDNT_CONNECT:
        if (failed.system_error == ECONNREFUSED)
            return "The server refused the connection";
        return failed.system_error == ETIMEDOUT ? silence() : QString();
    case CURLE_HTTP_RETURNED_ERROR: return fmt("The server answered with the error code %1", status);
    case CURLE_PARTIAL_FILE:
        return status < 400 ? "The connection broke off before the whole file had come" : QString();
    case CURLE_USE_SSL_FAILED:
        // The last reply is the refusal of STARTTLS, or else the greeting that did not offer it.
        return status >= 400 ? "The mail server refused encryption, so the password was not sent"
                             : "The mail server offers no encryption, so the password was not sent";
    default: return {};
    }
}

} // namespace

QString cause_of(const FailedExchange& failed)
{
    if (const QString known = cause_by_code(failed); !known.isEmpty())
        return known;
    if (failed.status >= 400 && !is_web(failed))
        return refusal(failed);
    return failed.reason;
}

} // namespace tw
