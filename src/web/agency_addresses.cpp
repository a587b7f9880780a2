#include "web/agency_addresses.h"

#include "core/key_store.h"
#include "core/text_utilities.h"
#include "viewer/solicitation_numbers.h"

#include <QUrl>

namespace tw {
namespace {

struct BaseAddress {
    Site site;
    const char* setting;
    const char* until_supplied;
};

constexpr BaseAddress base_addresses[]{
    {Site::dibbs, "dibbs_home_url", "https://dibbs.invalid/"},
    {Site::dibbs_secure, "dibbs_secure_url", "https://dibbs-secure.invalid/"},
    {Site::dibbs_tdp, "dibbs_tdp_url", "https://dibbs-tdp.invalid/"},
    {Site::dibbs_bq, "dibbs_bq_url", "https://dibbs-bq.invalid/"},
    {Site::dibbs2_sol, "dibbs2_sol_url", "https://dibbs2-sol.invalid/"},
    {Site::dscc, "dscc_home_url", "https://dscc.invalid/"},
    {Site::progate, "progate_home_url", "https://progate.invalid/"},
    {Site::abi, "abi_home_url", "https://abi.invalid/abi/"},
    {Site::tdmd, "tdmd_home_url", "https://tdmd.invalid/"},
    {Site::pdmi, "pdmi_home_url", "https://pdmi.invalid/"},
    {Site::neco, "neco_home_url", "https://neco.invalid/"},
    {Site::asfi, "asfi_home_url", "https://asfi.invalid/"},
};

int port_of(const QUrl& address)
{
    return address.port(address.scheme() == "https" ? 443 : 80);
}

} // namespace

QString home_url(Site site)
{
    const auto* const base = std::ranges::find(base_addresses, site, &BaseAddress::site);
    const QString value = trim(getkey(base->setting));
    if (value.isEmpty())
        return base->until_supplied;
    return value.endsWith('/') ? value : value + '/';
}

bool is_on_site(const QString& address, Site site, const QString& path)
{
    const QUrl given(address);
    const QUrl home(home_url(site));
    return given.host() == home.host() && port_of(given) == port_of(home)
        && given.path().startsWith(home.path() + path, Qt::CaseInsensitive);
}

bool is_warning_page(const QString& address)
{
    constexpr Site hosts[]{
        Site::dibbs, Site::dibbs_secure, Site::dibbs_tdp, Site::dibbs_bq, Site::dibbs2_sol};
    return address.contains("dodwarning.aspx", Qt::CaseInsensitive)
        && std::ranges::any_of(hosts, [&](Site site) { return is_on_site(address, site); });
}

QString get_dibbs_home_url(const QString& access_type)
{
    const std::pair<const char*, Site> types[]{{"regular", Site::dibbs}, {"secure", Site::dibbs_secure},
        {"tdp", Site::dibbs_tdp}, {"bq", Site::dibbs_bq}, {"sol", Site::dibbs_bq}};
    for (const auto& [type, site] : types) {
        if (access_type.startsWith(type))
            return home_url(site);
    }
    return home_url(Site::dscc);
}

QString get_dibbs2_home_url(const QString& access_type)
{
    return home_url(access_type.startsWith("sol") ? Site::dibbs2_sol : Site::dibbs);
}

QString get_progate_home_url(const QString& access_type)
{
    return home_url(access_type.startsWith("ABI") ? Site::abi : Site::progate);
}

QString dashless(const QString& number)
{
    return trim(number).remove('-');
}

QString sol_no_to_dibbs_tdp_url(const QString& sol_no_dashless)
{
    note_started("sol_no_to_dibbs_tdp_url");
    return home_url(Site::dibbs_tdp) + "Bidset/package.asp?sol_num=" + url_escaped(sol_no_dashless);
}

Result<QString> sol_no_to_rfq_url(const QString& sol_no)
{
    const auto page = [](Site site, const QString& path, const QString& number) {
        return Result(home_url(site) + path + url_escaped(number), started("sol_no_to_rfq_url"));
    };
    const QString stored = trim(sol_no);
    const QString number = dashless(stored);
    const QString letter = sol_no_to_type_letter(number);
    if (is_bsm_sol_no(stored))
        return page(Site::dibbs,
            letter == "R" || letter == "X" ? "Rfp/RfpRec.aspx?sn=" : "rfq/rfqrec.aspx?sn=", number);
    if (begins_with_any(number, {"N0", "SPR"}) || stored.startsWith("N68836"))
        return page(Site::neco, "biz_ops/840-v5soln.aspx?soln=", number.left(13));
    if (number.left(2) >= "W1" && number.left(2) <= "W9")
        return page(Site::asfi, "asfi/solicitation_view.cfm?psolicitationnbr=", number.left(13));
    return fail(
        letter == "R" ? "'R' solicitations not supported." : "Only DIBBS2, NECO, and ASFI sites supported.");
}

Result<QString> pr_num_to_rfq_url(const QString& pr_num, const QString& web_host)
{
    const auto page = [&](Site site, const QString& pattern) {
        return Result(home_url(site) + fmt(pattern, url_escaped(pr_num)), started("pr_num_to_rfq_url"));
    };
    if (web_host.startsWith("DIBBS"))
        return page(Site::dibbs, "rfq/rfq_records.asp?type_srch=cq&selection=pr&scope=all&value=%1");
    if (web_host.startsWith("ProGate"))
        return page(Site::progate, "home/rfq/rfqquery.cfm?Query=B&ypi=%1&site=All&type=All");
    return fail("Only DIBBS & Procurement Gateway sites supported.");
}

QString username_password_to_login_url(const QString& url, const QString& username, const QString& password)
{
    note_started("username_password_to_login_url");
    const qsizetype at = url.indexOf("://");
    if (at < 0)
        return url;
    return QString(url).insert(at + 3, fmt("%1:%2@", url_escaped(username), rfc2396_translation(password)));
}

QString get_dscr_tdp_login_url()
{
    return fmt("%1tdmd/validateMe.asp?UserID=%2&PasswordT=%3", home_url(Site::tdmd),
        string_to_http_parm(getkey("dscrdg_x01")), string_to_http_parm(getkey("dscrpw_x01")));
}

} // namespace tw
