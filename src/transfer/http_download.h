#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

#include <chrono>

// Copies what an address returns into a file, in one attempt.
namespace tw {

inline constexpr std::chrono::seconds default_download_limit{15};

/// By the method that the setting `http_download_type` names. The limit governs the TEAR method only.
Completion http_download(
    const QString& url, const Path& file, std::chrono::seconds limit = default_download_limit);
/// The same, without a text of its own for success.
Completion try_http_download(const QString& url, const Path& file, std::chrono::seconds limit);

/// The "Not Visible" method: inside the program, and for as long as bytes keep coming.
Completion http_get_urlmon(const QString& url, const Path& file);
/// The "DOS Window" method: through the TEAR program in that folder. After a failure there is no file.
Completion tear_download(
    const QString& url, const Path& file, const Path& tear_folder, std::chrono::seconds limit);
/// Through a second downloader, whose parameter file names the address and the output.
Completion http_get_page(
    const QString& url, const Path& file, std::chrono::seconds limit = default_download_limit);

/// An address as every text shows it: up to its first "?", since the query carries the account's password,
/// and without a login before its host.
QString shown_url(const QString& url);

} // namespace tw
