#include "transfer/maker_addresses.h"

#include "core/key_store.h"
#include "core/text_utilities.h"
#include "platform/base/code_page.h"

namespace tw {
namespace {

constexpr auto home_url = "tarnwick_home_url";
constexpr auto query_url = "tarnwick_web_query_url";
constexpr auto ftp_url = "tarnwick_ftp_url";

struct SuppliedAddress {
    MakerAddress address;
    const char* setting;
    const char* until_supplied;
};

constexpr SuppliedAddress supplied_addresses[]{
    {MakerAddress::default_home, "tarnwick_default_home_url", "http://www.tarnwick.invalid/"},
    {MakerAddress::default_query, "tarnwick_default_query_url", "http://query.tarnwick.invalid/"},
    {MakerAddress::default_ftp_host, "tarnwick_default_ftp_host", "ftp.tarnwick.invalid"},
    {MakerAddress::default_upload_host, "tarnwick_default_upload_host", "tarnwick.invalid"},
    {MakerAddress::default_sftp_host, "tarnwick_default_sftp_host", "SFTP.tarnwick.invalid"},
    {MakerAddress::older_home, "tarnwick_older_home_url", "http://web.tarnwick.invalid/"},
    {MakerAddress::retired_home, "tarnwick_retired_home_url", ""},
    {MakerAddress::retired_web_server, "tarnwick_retired_web_server", ""},
    {MakerAddress::retired_ftp_server, "tarnwick_retired_ftp_server", ""},
};

QString stored(const char* setting)
{
    return trim_right(getkey(setting));
}

bool is_retired_home(const QString& home)
{
    const QString server = maker_address(MakerAddress::retired_web_server);
    return same_ignoring_case(home, maker_address(MakerAddress::retired_home))
        || (!server.isEmpty() && home.contains(server));
}

} // namespace

QString url_escaped(const QString& value)
{
    return QString::fromLatin1(to_code_page(value).toPercentEncoding());
}

QString maker_address(MakerAddress address)
{
    const auto* const supplied = std::ranges::find(supplied_addresses, address, &SuppliedAddress::address);
    const QString value = stored(supplied->setting);
    return value.isEmpty() ? supplied->until_supplied : value;
}

Completion tarnwick_client_hostname_setup()
{
    if (const QString home = stored(home_url); home.isEmpty() || is_retired_home(home))
        putkey(home_url, maker_address(MakerAddress::default_home));
    if (stored(query_url).isEmpty())
        putkey(query_url, maker_address(MakerAddress::default_query));
    const QString host = stored(ftp_url);
    if (!host.isEmpty() && same_ignoring_case(host, maker_address(MakerAddress::retired_ftp_server)))
        putkey(ftp_url, maker_address(MakerAddress::default_ftp_host));
    return started("tarnwick_client_hostname_setup");
}

QString get_tarnwick_ftp_url()
{
    const QString host = stored(ftp_url);
    return host.isEmpty() ? maker_address(MakerAddress::default_upload_host) : host;
}

QString get_tarnwick_root_url()
{
    const QString home = stored(home_url);
    return home.endsWith("/X/", Qt::CaseInsensitive) ? home.chopped(2) : home;
}

QString set_tarnwick_home_url()
{
    if (stored(home_url).isEmpty())
        putkey(home_url, maker_address(MakerAddress::default_home));
    return stored(home_url);
}

QString QueryParms::request(const QString& script, const Keys& keys) const
{
    QString url = fmt(
        "%1Queries/%2.asp?lgn=%3&lgp=%4", address, script, url_escaped(login), rfc2396_translation(password));
    for (const auto& [key, value] : keys)
        url += fmt("&%1=%2", key, url_escaped(value));
    return url;
}

QueryParms get_tarnwick_query_parms()
{
    return {stored(query_url), getkey("lgnnam_x01"), getkey("lgpass_x01")};
}

} // namespace tw
