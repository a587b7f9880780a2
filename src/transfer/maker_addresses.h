#pragma once

#include "core/completion.h"

#include <vector>

// Where the maker's web host, query service and upload host are.
namespace tw {

/// The addresses that an installation supplies, each in a setting of its own.
enum class MakerAddress {
    default_home,
    default_query,
    default_ftp_host,
    /// In force while `tarnwick_ftp_url` is empty.
    default_upload_host,
    /// Begins with "SFTP", and so chooses that transport.
    default_sftp_host,
    /// The web host before the present one.
    older_home,
    retired_home,
    retired_web_server,
    retired_ftp_server,
};

/// Until the installation has supplied it, a name under ".invalid", or nothing for a retired address.
QString maker_address(MakerAddress address);

/// Replaces the retired and missing addresses of an older installation; run at every start.
Completion tarnwick_client_hostname_setup();
/// The upload host.
QString get_tarnwick_ftp_url();
/// The base of the download area.
QString get_tarnwick_root_url();
/// The home address, which becomes the maker's own when it is empty.
QString set_tarnwick_home_url();

/// The query service and the user's account on it.
struct QueryParms {
    using Keys = std::vector<std::pair<QString, QString>>;

    QString address;
    QString login;
    QString password;

    /// `request("get_view_download", {{"dnt", type}})`: the script's address with the account and the keys,
    /// every value escaped. It holds the password, so show it only through `shown_url`.
    QString request(const QString& script, const Keys& keys = {}) const;
};

QueryParms get_tarnwick_query_parms();

/// Percent-encodes a value for an address, by its Windows-1252 codes.
QString url_escaped(const QString& value);

} // namespace tw
