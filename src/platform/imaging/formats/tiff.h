#pragma once

#include "platform/imaging/image_page.h"

namespace tw::tiff {

std::vector<ImagePage> read(const QByteArray& content);
bool write(const QString& file, const std::vector<ImagePage>& pages, bool compressed);

} // namespace tw::tiff
