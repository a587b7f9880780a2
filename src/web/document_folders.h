#pragma once

#include "core/completion.h"

// The document-folder site keeps each solicitation's drawings and documents in a folder.
namespace tw {

QString pdmi_folder_url(const QString& sol_no);
/// The address of the whole folder as one archive, made of identifiers that only the folder's page knows.
/// The text of a failure may hold the whole page.
Result<QString> folder_page_to_download_url(const QString& page);
/// The same, fetching the page first.
Result<QString> sol_no_to_pdmi_doc_list_url(const QString& sol_no);

} // namespace tw
