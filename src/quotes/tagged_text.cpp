/*
 * Writes and reads tagged text by plain string searches. The functions that read a value or an
 * attribute search the given text from its start on every call, using after and before to cut out
 * what lies between two marks. ElementReader moves forward instead: next_tag steps behind a tag,
 * and take copies a wanted value and jumps behind its closing tag. Since rest_ only shrinks,
 * repeated calls of read_within on one reader give one parent element after another.
 */
#include "quotes/tagged_text.h"

#include "platform/base/text.h"

namespace tw {

namespace {

QString closing(const QString& tag)
{
    return "</" + tag + '>';
}

/// What follows the first `start`, letter case ignored. A single character counts as nothing.
QStringView after(QStringView text, const QString& start)
{
    const qsizetype at = text.indexOf(start, 0, Qt::CaseInsensitive);
    const QStringView rest = at < 0 ? QStringView() : text.mid(at + start.size());
    return rest.size() < 2 ? QStringView() : rest;
}

/// All of the text when it has no `end`.
QString before(QStringView text, const QString& end)
{
    const qsizetype at = text.indexOf(end);
    return (at < 0 ? text : text.first(at)).toString();
}

} // namespace

QString xml_tag_and_value_to_string(const QString& tag, const QString& value)
{
    return '<' + tag + '>' + value + closing(tag);
}

QString xml_tag_and_parm_to_string(
    const QString& tag, const QString& key, const QString& value, const QString& text)
{
    const qsizetype start = text.indexOf('<' + tag, 0, Qt::CaseInsensitive);
    const qsizetype end = start < 0 ? -1 : text.indexOf('>', start);
    // Without a complete opening tag there is nowhere to put the attribute, and the text goes back
    // unchanged.
    if (end < 0)
        return text;

    const QString opening = text.mid(start, end - start + 1);
    QString changed = opening;
    // Inserted just before the closing bracket, so that <a> becomes <a k="v">.
    if (!opening.contains(key, Qt::CaseInsensitive))
        changed.insert(changed.size() - 1, fmt(" %1=\"%2\"", key, value));
    else if (const QString present = xml_tag_and_string_to_parm_value(tag, key, opening); !present.isEmpty())
        changed.replace(present, value);
    return QString(text).replace(opening, changed);
}

QString xml_tag_and_string_to_value(const QString& tag, const QString& text)
{
    // Tries the bare opening tag first. For <a x="1">5</a> this finds nothing, and the search
    // below skips to the end of the opening tag and gives 5.
    const QString value = before(after(text, '<' + tag + '>'), closing(tag));
    if (!value.isEmpty())
        return value;

    // The opening tag may carry attributes.
    const qsizetype start = text.indexOf('<' + tag);
    return start < 0 ? QString() : before(after(QStringView(text).mid(start), ">"), closing(tag));
}

QString xml_tag_and_string_to_parm_value(const QString& tag, const QString& key, const QString& text)
{
    // The space after the tag keeps a longer tag name from matching. The attributes end at the
    // first ">", so an attribute's value cannot contain one.
    const QString attributes = before(after(text, '<' + tag + ' '), ">");
    const QString after_key = trim_left(after(attributes, key));
    if (!after_key.startsWith('='))
        return {};

    const QString value = trim_left(after_key.mid(1));
    const bool is_quoted = value.startsWith('"') || value.startsWith('\'');
    // A quoted value runs to the next quote of the same kind, a bare one to the next space: k = 'v
    // w' gives v w, while k=v w gives v.
    return is_quoted ? before(value.mid(1), value.left(1)) : before(value, " ");
}

QString xml_tag_and_string_extract_sub_string(const QString& tag, QString& text)
{
    qsizetype start = text.indexOf('<' + tag + '>', 0, Qt::CaseInsensitive);
    if (start < 0)
        start = text.indexOf('<' + tag + ' ', 0, Qt::CaseInsensitive);
    const qsizetype end = start < 0 ? -1 : text.indexOf(closing(tag), start, Qt::CaseInsensitive);
    // An element that is not closed stays in the text, and the caller gets an empty string.
    if (end < 0)
        return {};

    const QString element = text.mid(start, end + closing(tag).size() - start);
    text.remove(start, element.size());
    return element;
}

ElementReader::Elements ElementReader::read(const QStringList& names)
{
    Elements elements;
    while (const auto name = next_tag())
        take(*name, names, elements);
    return elements;
}

std::optional<ElementReader::Elements> ElementReader::read_within(
    const QString& parent, const QStringList& names)
{
    std::optional<QString> name = next_tag();
    while (name && name != parent)
        name = next_tag();

    Elements elements;
    while ((name = next_tag())) {
        // Values taken on the way are jumped over whole, so a closing parent tag typed into one
        // does not end the parent here. If the text runs out first, what was collected is dropped.
        if (name == '/' + parent)
            return elements;
        take(*name, names, elements);
    }
    return std::nullopt;
}

std::optional<QStringView> ElementReader::find(const QString& name, const QStringList& names)
{
    // Filled only so that take passes over the other elements just as read would, repeated ones
    // included.
    Elements passed;
    while (const auto next = next_tag()) {
        // The result is a view into the reader's text, not a copy, and the reader stays in front
        // of it.
        if (next == name)
            return rest_.first(before(rest_, closing(name)).size());
        take(*next, names, passed);
    }
    return std::nullopt;
}

std::optional<QString> ElementReader::next_tag()
{
    for (qsizetype end = rest_.indexOf('>'); end >= 0; end = rest_.indexOf('>')) {
        const QStringView passed = rest_.first(end);
        rest_ = rest_.sliced(end + 1);
        // Looking back for the last "<" passes over a stray one: "a < b <no>" gives no. A ">" with
        // no "<" before it is skipped, and cutting at the space drops attributes.
        if (const qsizetype start = passed.lastIndexOf('<'); start >= 0)
            return lower(before(passed.sliced(start + 1), " "));
    }
    return std::nullopt;
}

void ElementReader::take(const QString& name, const QStringList& wanted, Elements& elements)
{
    // The first element of a name wins. The reader does not jump over an unwanted or repeated
    // element, so the tags inside it are met next.
    if (!wanted.contains(name) || elements.contains(name))
        return;
    // Without a closing tag the value is all the rest and just as long as rest_, which is how the
    // check below tells the two cases apart.
    const QString value = before(rest_, closing(name));
    elements.insert(name, value);
    // An element that is never closed must not hide those behind it.
    if (value.size() < rest_.size())
        rest_ = rest_.sliced(value.size() + closing(name).size());
}

} // namespace tw
