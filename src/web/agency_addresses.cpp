#include "web/agency_addresses.h"

#include "core/key_store.h"
#include "core/text_utilities.h"
#include "viewer/solicitation_numbers.h"

namespace tw {

namespace {

struct SiteSetting {
    const char* key;
    const char* otherwise;
};

const std::map<AgencySite, SiteSetting> site_settings{
    {AgencySite::dibbs, {"dibbs_home_url", "https://dibbs.invalid/"}},
    {AgencySite::dibbs_secure, {"dibbs_secure_url", "https://dibbs-secure.invalid/"}},
    {AgencySite::dibbs_tdp, {"dibbs_tdp_url", "https://dibbs-tdp.invalid/"}},
    {AgencySite::dibbs_bq, {"dibbs_bq_url", "https://dibbs-bq.invalid/"}},
    {AgencySite::dscc, {"dscc_home_url", "https://dscc.invalid/"}},
    {AgencySite::dibbs2_sol, {"dibbs2_sol_url", "https://dibbs2-sol.invalid/"}},
    {AgencySite::progate, {"progate_home_url", "https://progate.invalid/"}},
    {AgencySite::abi, {"abi_home_url", "https://abi.invalid/abi/"}},
    {AgencySite::tdmd, {"tdmd_home_url", "https://tdmd.invalid/"}},
    {AgencySite::pdmi, {"pdmi_home_url", "https://pdmi.invalid/"}},
    {AgencySite::neco, {"neco_home_url", "https://neco.invalid/"}},
    {AgencySite::asfi, {"asfi_home_url", "https://asfi.invalid/"}},
};

/// The Navy and the Army know a solicitation by its number without any suffix.
constexpr int plain_number_length = 13;

bool is_army_number(const QString& number)
{
    return number.left(2) >= "W1" && number.left(2) <= "W9";
}

} // namespace

QString site_url(AgencySite site)
{
    const SiteSetting& setting = site_settings.at(site);
    const QString url = getkey_or(setting.key, setting.otherwise);
    return url.endsWith('/') ? url : url + '/';
}

QString get_dibbs_home_url(const QString& access_type)
{
    if (access_type.startsWith("regular"))
        return site_url(AgencySite::dibbs);
    if (access_type.startsWith("secure"))
        return site_url(AgencySite::dibbs_secure);
    if (access_type.startsWith("tdp"))
        return site_url(AgencySite::dibbs_tdp);
    return site_url(begins_with_any(access_type, {"bq", "sol"}) ? AgencySite::dibbs_bq : AgencySite::dscc);
}

QString get_dibbs2_home_url(const QString& access_type)
{
    return site_url(access_type.startsWith("sol") ? AgencySite::dibbs2_sol : AgencySite::dibbs);
}

QString get_progate_home_url(const QString& access_type)
{
    return site_url(access_type.startsWith("ABI") ? AgencySite::abi : AgencySite::progate);
}

QString dashless(const QString& number)
{
    return trim(number).remove('-');
}

QString sol_no_to_dibbs_tdp_url(const QString& sol_no_dashless)
{
    const QString url = site_url(AgencySite::dibbs_tdp)
        + "Bidset/package.asp?sol_num=" + rfc2396_translation(sol_no_dashless);
    note_started("sol_no_to_dibbs_tdp_url");
    return url;
}

Result<QString> sol_no_to_rfq_url(const QString& sol_no)
{
    const auto page = [](AgencySite site, const char* path, const QString& value) {
        const QString url = site_url(site) + path + rfc2396_translation(value);
        return Result(url, started("sol_no_to_rfq_url"));
    };
    const QString number = dashless(sol_no);
    const QString type = sol_no_to_type_letter(number);

    if (is_bsm_sol_no(trim(sol_no))) {
        const bool is_proposal = type == "R" || type == "X";
        return page(AgencySite::dibbs, is_proposal ? "Rfp/RfpRec.aspx?sn=" : "rfq/rfqrec.aspx?sn=", number);
    }
    if (begins_with_any(number, {"N0", "SPR"}) || trim(sol_no).startsWith("N68836"))
        return page(AgencySite::neco, "biz_ops/840-v5soln.aspx?soln=", number.left(plain_number_length));
    if (is_army_number(number))
        return page(AgencySite::asfi,
            "asfi/solicitation_view.cfm?psolicitationnbr=", number.left(plain_number_length));
    return fail(
        type == "R" ? "'R' solicitations not supported." : "Only DIBBS2, NECO, and ASFI sites supported.");
}

Result<QString> pr_num_to_rfq_url(const QString& pr_num, const QString& web_host)
{
    const auto page = [&](AgencySite site, const char* pattern) {
        const QString url = site_url(site) + fmt(pattern, rfc2396_translation(pr_num));
        return Result(url, started("pr_num_to_rfq_url"));
    };
    if (web_host.startsWith("DIBBS"))
        return page(AgencySite::dibbs, "rfq/rfq_records.asp?type_srch=cq&selection=pr&scope=all&value=%1");
    if (web_host.startsWith("ProGate"))
        return page(AgencySite::progate, "home/rfq/rfqquery.cfm?Query=B&ypi=%1&site=All&type=All");
    return fail("Only DIBBS & Procurement Gateway sites supported.");
}

QString username_password_to_login_url(const QString& url, const QString& username, const QString& password)
{
    note_started("username_password_to_login_url");
    const QString separator = "://";
    const qsizetype scheme_end = url.indexOf(separator);
    if (scheme_end < 0)
        return url;
    const QString login = fmt("%1:%2@", rfc2396_translation(username), rfc2396_translation(password));
    return QString(url).insert(scheme_end + separator.size(), login);
}

} // namespace tw
