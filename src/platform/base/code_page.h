#pragma once

#include <QString>

// Tables, replies and scripts hold Windows-1252 bytes. This is the one place that converts them: one byte
// is one character, and all 256 bytes come back as they were.
namespace tw {

QString from_code_page(QByteArrayView bytes);

/// A character that the code page lacks becomes "?"; ask `fits_code_page` first where that matters.
QByteArray to_code_page(QStringView text);
char to_code_page(QChar character);

bool fits_code_page(QStringView text);

} // namespace tw
