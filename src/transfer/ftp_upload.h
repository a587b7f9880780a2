#pragma once

#include "core/completion.h"
#include "platform/base/path.h"
#include "platform/net/network.h"

// Uploads through the command-line ftp client.
namespace tw {

/// With the maker's FTP upload account.
Completion nftp_to_tarnwick_url(
    const QString& host, const Path& folder, const QString& file_name, const QString& remote_name);

/// Stores the file under a passing name and then renames it, to its own name unless another is given.
/// True when the server's listing shows it.
bool ftp_put(const ServerAccount& account, const Path& file, const QString& remote_name = {});

} // namespace tw
