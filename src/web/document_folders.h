#pragma once

#include "core/completion.h"

#include <QByteArrayList>

// The document-folder site (PDMI), where each solicitation's drawings can be had as one archive.
namespace tw {

QString pdmi_folder_url(const QString& sol_no);
/// The address with the user's login for that site.
QString with_pdmi_login(const QString& url);

/// Reads the folder's page, with the user's login and the browser's cookies, for the address of the archive.
/// A failure's text may hold the whole page.
Result<QString> sol_no_to_pdmi_doc_list_url(const QString& sol_no, const QByteArrayList& cookies = {});
Result<QString> folder_page_to_download_url(const QString& page);

} // namespace tw
