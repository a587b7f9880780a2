#pragma once

#include "core/completion.h"
#include "transfer/maker_addresses.h"

// The agencies' sites, and the addresses of their pages. Whatever is put into an address is escaped.
namespace tw {

enum class Site {
    dibbs, ///< The bid board, and four more hosts of it.
    dibbs_secure,
    dibbs_tdp, ///< Technical-data packages.
    dibbs_bq,
    dibbs2_sol,
    dscc,    ///< The supply centre's public site.
    progate, ///< The procurement gateway.
    abi,     ///< The gateway's drawings.
    tdmd,    ///< The supply centre's technical data.
    pdmi,    ///< Document folders.
    neco,    ///< The Navy's solicitations.
    asfi,    ///< The Army's.
};

/// The site's setting, which ends in a slash. Until the installation gives one, it leads nowhere.
QString home_url(Site site);
/// Whether the address has the site's host and port, and lies under that path of it.
bool is_on_site(const QString& address, Site site, const QString& path = {});
/// Whether it is the bid board's warning page, on any of its hosts.
bool is_warning_page(const QString& address);

QString get_dibbs_home_url(const QString& access_type);
QString get_dibbs2_home_url(const QString& access_type);
QString get_progate_home_url(const QString& access_type);

/// Without outer blanks and hyphens.
QString dashless(const QString& number);

QString sol_no_to_dibbs_tdp_url(const QString& sol_no_dashless);
Result<QString> sol_no_to_rfq_url(const QString& sol_no);
Result<QString> pr_num_to_rfq_url(const QString& pr_num, const QString& web_host);

// These two carry a password: they are for the browser, and must never be shown or stored.

QString username_password_to_login_url(const QString& url, const QString& username, const QString& password);
QString get_dscr_tdp_login_url();

} // namespace tw
