#pragma once

#include "core/completion.h"

// Where the agencies' pages are. Every value that enters an address is percent-encoded.
namespace tw {

enum class AgencySite {
    dibbs,        ///< The bid board.
    dibbs_secure, ///< The supply centre's secure bid board.
    dibbs_tdp,    ///< The bid board's technical data packages.
    dibbs_bq,     ///< The older bid board.
    dscc,         ///< The supply centre's public site.
    dibbs2_sol,   ///< A second host of the bid board.
    progate,      ///< The procurement gateway.
    abi,          ///< The gateway's drawings.
    tdmd,         ///< The supply centre's technical data management.
    pdmi,         ///< The document folders.
    neco,         ///< The Navy's business opportunities.
    asfi,         ///< The Army's solicitations.
};

/// The site's base address, ending in "/". Until its setting is filled in, it is one that leads nowhere.
QString site_url(AgencySite site);

QString get_dibbs_home_url(const QString& access_type);
QString get_dibbs2_home_url(const QString& access_type);
QString get_progate_home_url(const QString& access_type);

/// A solicitation or stock number, trimmed and without its hyphens.
QString dashless(const QString& number);

QString sol_no_to_dibbs_tdp_url(const QString& sol_no_dashless);
/// The page of whichever agency publishes the solicitation.
Result<QString> sol_no_to_rfq_url(const QString& sol_no);
Result<QString> pr_num_to_rfq_url(const QString& pr_num, const QString& web_host);
/// The result carries the password: it is for the browser alone.
QString username_password_to_login_url(const QString& url, const QString& username, const QString& password);

} // namespace tw
