/*
 * Converts between Windows-1252 bytes and text by treating them as Latin-1 except for 0x80 to
 * 0x9F. One table serves both directions: it is indexed by the byte when reading and searched for
 * the character when writing.
 */
#include "platform/base/code_page.h"

#include <algorithm>
#include <string_view>

namespace tw {
namespace {

/// Bytes 0x80 to 0x9F, the only ones that differ from Latin-1. The five unassigned ones stand for themselves.
constexpr std::u16string_view upper_block =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

bool is_in_upper_block(char16_t code)
{
    return code >= 0x80 && code < 0xA0;
}

} // namespace

QString from_code_page(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (is_in_upper_block(character.unicode()))
            character = upper_block[character.unicode() - 0x80];
    }
    return text;
}

char to_code_page(QChar character)
{
    const char16_t code = character.unicode();
    // Codes U+0080 to U+009F must be found in the table too: U+0081 gives byte 0x81, but U+0080 is
    // not there and gives "?".
    if (code < 0x100 && !is_in_upper_block(code))
        return static_cast<char>(code);
    const size_t place = upper_block.find(code);
    return place == upper_block.npos ? '?' : static_cast<char>(0x80 + place);
}

QByteArray to_code_page(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(), [](QChar c) { return to_code_page(c); });
    return bytes;
}

bool fits_code_page(QStringView text)
{
    // A real "?" is accepted first, because its byte is also the mark for a failed conversion.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == '?' || to_code_page(c) != '?'; });
}

} // namespace tw
