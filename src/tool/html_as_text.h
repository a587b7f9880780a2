#pragma once

#include <QStringList>

namespace tw {

/// `htmlastext /run FILE`: writes the text of the page in the file's "Source=" line to its "Dest=" line.
int run_html_as_text(const QStringList& arguments);

} // namespace tw
