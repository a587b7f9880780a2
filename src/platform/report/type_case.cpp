/*
 * Measures text and breaks it into lines that fit a width. Widths are taken once per character
 * from a font of the master size, kept per typeface, and multiplied by the size asked for.
 * Breaking a text cleans each of its lines, then cuts off the longest piece that fits until
 * nothing is left.
 */
#include "platform/report/type_case.h"

#include "platform/base/text.h"

namespace tw::report {
namespace {

// In characters, counted from the start of the line: a tab after "ab" becomes 6 blanks, and one
// after 8 characters becomes 8.
constexpr int tab_stop = 8;
/// Forgives the rounding in a text that was made to fill its width exactly.
constexpr double slack = 0.01;

/// Tabs become blanks up to the next stop, and other control characters go.
QString printable(QStringView line)
{
    QString text;
    for (const QChar character : line) {
        if (character == '\t')
            text += QString(tab_stop - text.size() % tab_stop, ' ');
        else if (character.category() != QChar::Other_Control)
            text += character;
    }
    return trim_right(text);
}

} // namespace

QFont master_font(const Typeface& face)
{
    QFont font(face.fixed ? "Liberation Mono" : "Liberation Sans");
    // Without shaping a text is as wide as its characters together, and has no ligatures to hinder a search.
    font.setStyleHint(face.fixed ? QFont::Monospace : QFont::SansSerif, QFont::PreferNoShaping);
    // Hinting would round the advances to suit the master size, and they would no longer scale
    // evenly.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(master_font_size);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    return font;
}

double TypeCase::Widths::of(QChar character)
{
    auto found = known.constFind(character);
    // Kept for type of size 1: an advance of 55.6 is stored as 0.556 and gives 5.004 at size 9.
    if (found == known.constEnd())
        found = known.insert(character, metrics.horizontalAdvance(character) / master_font_size);
    return *found;
}

TypeCase::Widths& TypeCase::widths_of(const Typeface& face)
{
    // Size and muted are left out of the key, as neither changes the widths that are stored.
    const std::tuple key{face.fixed, face.bold, face.italic};
    if (!faces_.contains(key))
        faces_.emplace(key, Widths{QFontMetricsF(master_font(face))});
    // References into a std::map stay valid when other faces are added.
    return faces_.at(key);
}

double TypeCase::width(QStringView text, const Typeface& face)
{
    Widths& widths = widths_of(face);
    double sum = 0;
    for (const QChar character : text)
        sum += widths.of(character);
    return sum * face.size;
}

qsizetype TypeCase::fitting_length(QStringView text, const Typeface& face, double width)
{
    Widths& widths = widths_of(face);
    qsizetype word_end = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Marks the end of a word before the blank is measured, so a word that just fills the
        // width is kept even if the blank after it does not fit.
        if (at > 0 && text[at] == ' ' && text[at - 1] != ' ')
            word_end = at;
        width -= widths.of(text[at]) * face.size;
        if (width < -slack)
            return word_end > 0 ? word_end : std::max<qsizetype>(at, 1);
    }
    return text.size();
}

QStringList TypeCase::lines(const QString& text, const Typeface& face, double width)
{
    QStringList lines;
    // The pair "\r\n" must be replaced first, or it would count as two line ends.
    for (const QString& line : QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        const QString whole = printable(line);
        QStringView rest = whole;
        // The body runs at least once, so an empty line in the text stays as an empty line.
        do {
            const qsizetype length = fitting_length(rest, face, width);
            lines << rest.first(length).toString();
            // Blanks at a break are dropped; those that indent the start of the text's own line
            // remain.
            rest = rest.sliced(length).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

} // namespace tw::report
