/*
 * Finds the address from which a solicitation's drawings can be downloaded as one zip archive. The
 * folder's page is fetched with the login in its address, then its HTML is searched for a key and
 * four ids, from which the archive's address is put together. The parsing needs nothing but the
 * page's text, so it also serves a page fetched in some other way.
 */
#include "web/document_folders.h"

#include "core/key_store.h"
#include "core/text_utilities.h"
#include "platform/base/code_page.h"
#include "platform/net/server_connection.h"
#include "transfer/http_download.h"
#include "web/agency_addresses.h"

namespace tw {
namespace {

constexpr int folder_key_length = 20;
constexpr int material_length = 9;
constexpr std::chrono::seconds folder_page_limit{60};

} // namespace

QString pdmi_folder_url(const QString& sol_no)
{
    return home_url(Site::pdmi) + "cfolders/fol_de.htm?p_sol_no=" + url_escaped(dashless(sol_no));
}

QString with_pdmi_login(const QString& url)
{
    return username_password_to_login_url(url, trim(getkey("pdmi_login")), trim(getkey("pdmi_password")));
}

Result<QString> sol_no_to_pdmi_doc_list_url(const QString& sol_no, const QByteArrayList& cookies)
{
    const QString url = pdmi_folder_url(sol_no);
    QByteArray page;
    // The login goes into the request alone; url stays without it because the failure text below
    // quotes url.
    const Exchange exchange{.url = with_pdmi_login(url),
        .cookies = cookies,
        .limit = folder_page_limit,
        .receive = [&](QByteArrayView piece) { page += piece; }};
    if (const Attempt fetched = tolerate([&] { ServerConnection().perform(exchange); }); !fetched)
        return with_cause(fail("Unable to download Web page-%1", shown_url(url)), fetched.message());
    return folder_page_to_download_url(from_code_page(page));
}

Result<QString> folder_page_to_download_url(const QString& page)
{
    const QString folders = home_url(Site::pdmi) + "cfolders(";
    const QString key = parse_embedded_string(folders, page, 0, ")");
    // A longer key is cut to this length below and given a fixed ending: of 24 characters the
    // first 20 are kept, followed by "bg==".
    if (key.size() < folder_key_length)
        return fail("Can't parse c_folder_id from '%1'.", page);

    const QString download = "fol_se_mass_zip_download.htm?";
    const qsizetype at = page.indexOf(download, 0, Qt::CaseInsensitive);
    if (at < 0)
        return fail("Can't parse zip http from '%1'.", page);

    // Dropping all that precedes the download link keeps the searches below from finding ids of
    // earlier links.
    const QString link = page.mid(at);
    const QString collection = parse_embedded_string("?p_col_id=", link, 0, "&");
    const QString area = parse_embedded_string("p_area_id=", link, 0, "&");
    const QString topic = parse_embedded_string(";p_topic_id=", link, 0, "&");
    // The doubled form must be tried first, as the shorter marker would also match there, at the
    // empty first p_matnr.
    QString material = parse_embedded_string("&p_matnr=&p_matnr=", link, material_length);
    if (material.isEmpty())
        material = parse_embedded_string("&p_matnr=", link, material_length, "\"");

    const std::pair<QString, QString> needed[]{
        {"p_col_id", collection}, {"p_area_id", area}, {"p_topic_id", topic}, {"p_matnr_id", material}};
    // One empty id would make a useless address, so the first one missing ends the work and is
    // named in the failure.
    for (const auto& [name, value] : needed) {
        if (value.isEmpty())
            return fail("Can't parse %1 from '%2'.", name, link);
    }
    return {fmt("%1%2bg==)/%3p_col_id=%4&p_area_id=%5&p_topic_id=%6&p_role=&p_proc_id=&p_proc_info="
                "&p_action=display&p_dokar=&p_doknr=&p_dokvr=&p_doktl=&p_matnr=%7",
                folders, key.left(folder_key_length), download, collection, area, topic, material),
        started("sol_no_to_pdmi_doc_list_url")};
}

} // namespace tw
