#pragma once

#include "platform/base/decimal.h"

#include <QString>

#include <initializer_list>

// A "blank" is the space character alone: unlike QString's own trimming, these keep tabs and line ends.
namespace tw {

QString trim(QStringView text);
QString trim_left(QStringView text);
QString trim_right(QStringView text);
/// Empty, or blanks only.
bool is_blank(QStringView text);

/// Exactly `width` characters: the text is padded with blanks, or its end is cut off.
QString pad_right(const QString& text, int width);

/// Unlike QString's, these never change the length of a text or take it out of the code page.
QString upper(QString text);
QString lower(QString text);
bool same_ignoring_case(const QString& a, const QString& b);

QString to_text(const QString& text);
QString to_text(const char* text);
QString to_text(const Decimal& number);

QString fill_in(QStringView pattern, std::initializer_list<QString> values);

/// Puts the values in the places of %1 to %9, in one pass: a "%" inside a value is never taken for a place.
template <typename... Values>
QString fmt(const QString& pattern, const Values&... values)
{
    return fill_in(pattern, {to_text(values)...});
}

} // namespace tw
