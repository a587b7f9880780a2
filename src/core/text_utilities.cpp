#include "core/text_utilities.h"

#include "core/pub.h"
#include "platform/base/code_page.h"

#include <QRandomGenerator>

namespace tw {
namespace {

bool is_digit(QChar character)
{
    return character >= '0' && character <= '9';
}

bool is_quote_mark(QChar character)
{
    return character == '\'' || character == '"';
}

QString unquoted(const QString& side)
{
    QString text = trim(side);
    if (text.size() >= 2 && is_quote_mark(text.front()))
        text.remove(0, 1);
    if (text.size() >= 2 && is_quote_mark(text.back()))
        text.chop(1);
    return text;
}

/// Negative when the text is no pair.
qsizetype equals_sign_in(const QString& text)
{
    const qsizetype place = text.indexOf('=');
    return place == text.size() - 1 ? -1 : place;
}

QString hex_digits(QStringView text)
{
    return QString::fromLatin1(to_code_page(text).toHex().toUpper());
}

QString percent_encoded(const QString& text, bool (*is_kept)(QChar))
{
    QString encoded;
    for (const QChar character : text)
        encoded += is_kept(character) ? QString(character) : '%' + hex_digits({&character, 1});
    return encoded;
}

} // namespace

QStringList parse_string_to_array(const QString& text, const QString& delimiters, bool skip_blanks, int rows)
{
    QStringList fields;
    QString field;
    for (const QChar character : text) {
        if (!delimiters.contains(character))
            field += character;
        else if (!(skip_blanks && character == ' ' && field.isEmpty()))
            fields << std::exchange(field, {});
    }
    if (!field.isEmpty())
        fields << field;
    return fields.mid(0, std::max(rows, 0));
}

QString parse_a_from_a_eq_b(const QString& text)
{
    const qsizetype place = equals_sign_in(text);
    return place < 0 ? QString() : unquoted(text.left(place));
}

QString parse_b_from_a_eq_b(const QString& text)
{
    const qsizetype place = equals_sign_in(text);
    return place < 0 ? QString() : unquoted(text.mid(place + 1));
}

QString parse_embedded_string(
    const QString& start_marker, const QString& text, int length, const QString& end_marker)
{
    const qsizetype start = text.indexOf(start_marker, 0, Qt::CaseInsensitive);
    if (start < 0 || start_marker.isEmpty() || length < 0)
        return {};
    const QString value = text.mid(start + start_marker.size(), length == 0 ? text.size() : length);
    const qsizetype end = end_marker.isEmpty() ? -1 : value.indexOf(end_marker);
    return end < 0 ? value : value.left(end);
}

QString string_to_digits(const QString& text, bool stop_at_other, bool keep_point)
{
    QString digits;
    for (const QChar character : trim(text)) {
        if (is_digit(character) || (keep_point && character == '.'))
            digits += character;
        else if (stop_at_other)
            break;
    }
    return digits;
}

int digit_count(const QString& text)
{
    return static_cast<int>(std::ranges::count_if(text, is_digit));
}

QString sol_no_to_type_letter(const QString& sol_no)
{
    note_started("sol_no_to_type_letter");
    return QString(sol_no).remove('-').mid(8, 1);
}

QString string_to_http_parm(const QString& text)
{
    note_started("string_to_http_parm");
    return percent_encoded(text, [](QChar c) { return c >= '0' && c <= 'z'; });
}

QString rfc2396_translation(const QString& text)
{
    note_started("rfc2396_translation");
    return percent_encoded(text, [](QChar c) { return c <= 'z' && c.isLetterOrNumber(); });
}

QString char_to_hex(const QString& character)
{
    note_started("char_to_hex");
    return hex_digits(character.left(1));
}

QString string_to_hex(const QString& text, const QString& separator)
{
    constexpr qsizetype group_size = 4;
    QString digits;
    for (qsizetype start = 0; start < text.size(); start += group_size) {
        const QString group = text.mid(start, group_size);
        digits += hex_digits(group) + (group.size() == group_size ? separator : QString());
    }
    return digits;
}

Result<QString> strip_unwanted_characters(
    const QString& text, const QString& unwanted, const QString& replacement)
{
    QString cleaned = text;
    QString dropped;
    for (const QChar character : unwanted) {
        if (!cleaned.contains(character))
            continue;
        dropped += character;
        cleaned.replace(character, replacement);
    }
    pub.pub_comp.extra = dropped;
    if (dropped.isEmpty())
        return {cleaned, succeed("No characters stripped.")};
    return {cleaned, fail("The following %1 characters were dropped %2", dropped.size(), dropped)};
}

QString random_string(int length)
{
    QString text;
    while (text.size() < length)
        text += QString::number(QRandomGenerator::global()->bounded(36), 36).toUpper();
    return text;
}

QString repeat_string(const QString& text, int count)
{
    note_started("repeat_string");
    return text.repeated(count);
}

QString double_string_quotes(const QString& text)
{
    return QString(text).replace('\'', "''");
}

} // namespace tw
