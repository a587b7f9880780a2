#include "web/document_folders.h"

#include "core/text_utilities.h"
#include "intake/reply_reader.h"
#include "web/agency_addresses.h"

namespace tw {

namespace {

constexpr std::chrono::seconds folder_page_limit{60};
constexpr int folder_key_length = 20;
constexpr int material_number_length = 9;

struct LinkParameter {
    const char* name;
    const char* marker;
};

constexpr LinkParameter link_parameters[]{
    {"p_col_id", "?p_col_id="},
    {"p_area_id", "p_area_id="},
    {"p_topic_id", ";p_topic_id="},
};

/// Some pages write the parameter twice, the first time without a value.
QString material_number(const QString& link)
{
    const QString number = parse_embedded_string("&p_matnr=&p_matnr=", link, material_number_length);
    return number.isEmpty() ? parse_embedded_string("&p_matnr=", link, material_number_length, "\"") : number;
}

} // namespace

QString pdmi_folder_url(const QString& sol_no)
{
    return site_url(AgencySite::pdmi)
        + "cfolders/fol_de.htm?p_sol_no=" + rfc2396_translation(dashless(sol_no));
}

Result<QString> folder_page_to_download_url(const QString& page)
{
    const QString folders = site_url(AgencySite::pdmi) + "cfolders(";
    const QString key = parse_embedded_string(folders, page, 0, ")");
    if (key.size() < folder_key_length)
        return fail("Can't parse c_folder_id from '%1'.", page);

    const QString download = "fol_se_mass_zip_download.htm?";
    const qsizetype link_start = page.indexOf(download, 0, Qt::CaseInsensitive);
    if (link_start < 0)
        return fail("Can't parse zip http from '%1'.", page);
    const QString link = page.mid(link_start);

    QString url = folders + key.left(folder_key_length) + "bg==)/" + download;
    for (const auto& [name, marker] : link_parameters) {
        const QString value = parse_embedded_string(marker, link, 0, "&");
        if (value.isEmpty())
            return fail("Can't parse %1 from '%2'.", name, link);
        url += fmt("%1=%2&", name, value);
    }
    const QString material = material_number(link);
    if (material.isEmpty())
        return fail("Can't parse p_matnr_id from '%1'.", link);
    url += "p_role=&p_proc_id=&p_proc_info=&p_action=display&p_dokar=&p_doknr=&p_dokvr=&p_doktl=&p_matnr=";
    return {url + material, started("sol_no_to_pdmi_doc_list_url")};
}

Result<QString> sol_no_to_pdmi_doc_list_url(const QString& sol_no)
{
    const Result<QString> page = url_to_string(pdmi_folder_url(sol_no), folder_page_limit);
    return page ? folder_page_to_download_url(*page) : page;
}

} // namespace tw
