/*
 * Trims, pads, changes case and fills patterns by rules of its own. Trimming narrows a view and
 * copies just the result. Both changes of case share one loop, which works character by character
 * and so keeps the length.
 */
#include "platform/base/text.h"

#include "platform/base/code_page.h"

namespace tw {
namespace {

QStringView without_leading_blanks(QStringView text)
{
    while (text.startsWith(' '))
        text = text.sliced(1);
    return text;
}

QString with_each_character(QString text, QChar (*change)(QChar))
{
    for (QChar& character : text) {
        const QChar changed = change(character);
        // ASCII needs no look at the code page. A character whose other case lies outside the page
        // stays as it is.
        if (changed.unicode() < 0x80 || fits_code_page({&changed, 1}))
            character = changed;
    }
    return text;
}

} // namespace

QString trim(QStringView text)
{
    return trim_right(without_leading_blanks(text));
}

QString trim_left(QStringView text)
{
    return without_leading_blanks(text).toString();
}

QString trim_right(QStringView text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text.toString();
}

bool is_blank(QStringView text)
{
    return without_leading_blanks(text).isEmpty();
}

QString pad_right(const QString& text, int width)
{
    // A negative width counts as 0.
    return text.leftJustified(std::max(width, 0), ' ', true);
}

QString upper(QString text)
{
    return with_each_character(std::move(text), [](QChar c) { return c.toUpper(); });
}

QString lower(QString text)
{
    return with_each_character(std::move(text), [](QChar c) { return c.toLower(); });
}

bool same_ignoring_case(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString to_text(const QString& text)
{
    return text;
}

QString to_text(const char* text)
{
    return QString::fromUtf8(text);
}

QString to_text(const Decimal& number)
{
    return number.to_string();
}

QString fill_in(QStringView pattern, std::initializer_list<QString> values)
{
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        // With one value "x", "%12" becomes "x2", while "%2", "%0" and a "%" at the end stay as
        // they stand. Values go straight to the result and are not scanned again.
        const int place = pattern[at] == '%' && at + 1 < pattern.size() ? pattern[at + 1].digitValue() : 0;
        if (place >= 1 && place <= std::ssize(values)) {
            text += values.begin()[place - 1];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace tw
