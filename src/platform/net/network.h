#pragma once

#include "platform/base/error.h"

#include <chrono>

// What all transfers have in common. A failure throws an `Error` whose message never holds a password.
namespace tw {

struct ServerAccount {
    /// A name or a number, and after a colon perhaps a port.
    QString host;
    QString login;
    QString password;
};

/// Throws unless the text is a host and nothing more, so that it can stand in an address.
QString checked_host(const QString& host);
/// The host as a text may name it: without a login, and perhaps a password, written before an "@".
QString shown_host(const QString& host);

/// How long a connection may carry nothing before it counts as dead: two minutes, unless the environment
/// gives the seconds in TARNWICK_SILENCE_LIMIT. A slow one is never cut off.
std::chrono::seconds silence_limit();

Error network_error(const QString& message, std::source_location where = std::source_location::current());

} // namespace tw
