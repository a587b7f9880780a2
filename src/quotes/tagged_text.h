#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

// Tagged text looks like XML but is not: nothing is escaped, and an element may be named by a number.
// The maker reads it, so the written form is fixed. Nothing here fails; what is missing reads as empty.
namespace tw {

/// "<tag>value</tag>"
QString xml_tag_and_value_to_string(const QString& tag, const QString& value);
/// The text with the attribute set in the tag's first opening.
QString xml_tag_and_parm_to_string(
    const QString& tag, const QString& key, const QString& value, const QString& text);

/// The value of the first such element, wherever it stands: to its closing tag, else to the end of the text.
QString xml_tag_and_string_to_value(const QString& tag, const QString& text);
/// An attribute of the first such opening tag that has any. Its value may be bare or in either quotes.
QString xml_tag_and_string_to_parm_value(const QString& tag, const QString& key, const QString& text);
/// Cuts the first such element, with both its tags, out of the text.
QString xml_tag_and_string_extract_sub_string(const QString& tag, QString& text);

/// Reads elements from left to right and never looks inside one that it has read, so that a tag typed into
/// a value is not taken for another element. Names are given in lower case.
class ElementReader {
public:
    using Elements = QHash<QString, QString>;

    /// The text must outlive the reader.
    explicit ElementReader(QStringView text) : rest_(text) {}

    /// The first element of each name in the rest of the text.
    Elements read(const QStringList& names);
    /// The same within the next `parent` element; nothing when no whole one is left.
    std::optional<Elements> read_within(const QString& parent, const QStringList& names);
    /// The piece of the text that `read(names)` would give for that one name.
    std::optional<QStringView> find(const QString& name, const QStringList& names);

private:
    /// Moves behind the next tag and gives its name, with the "/" of a closing tag.
    std::optional<QString> next_tag();
    void take(const QString& name, const QStringList& wanted, Elements& elements);

    QStringView rest_;
};

} // namespace tw
