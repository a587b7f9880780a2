#pragma once

#include <QString>

#include <chrono>
#include <curl/curl.h>

namespace tw {

/// What is known of an exchange with a server that failed, as libcurl leaves it.
struct FailedExchange {
    CURLcode result = CURLE_OK;
    QString url;
    /// A file or a message was sent.
    bool is_upload = false;
    /// The server's last reply, 0 when it never answered, and how many replies came.
    long status = 0;
    int replies = 0;
    /// The system's error number on the line, and OpenSSL's verdict on the server's certificate.
    long system_error = 0;
    long certificate_verdict = 0;
    /// The exchange's own time limit, 0 for none, and whether it had passed.
    std::chrono::seconds limit{0};
    bool passed_limit = false;
    /// libcurl's own words.
    QString reason;
};

/// Why it failed, in one sentence for the user, without its full stop: "The server refused the login". The
/// failure texts above put it after their own words.
QString cause_of(const FailedExchange& failed);

} // namespace tw
