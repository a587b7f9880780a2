#pragma once

#include "platform/base/word_table.h"

// What kind of contract line (CLIN) the bid board means by a line's text and number.
namespace tw {

/// `mrtype`: an alternate line is a first-article test, a production lot test, an option or the like.
enum class LineType { production, alternate, unknown };
inline const WordTable<LineType> line_types{
    {LineType::production, "part"}, {LineType::alternate, "alt"}, {LineType::unknown, "TBD"}};

struct LineKind {
    LineType type = LineType::unknown;
    /// The agency's code of an alternate line, such as "S00000052".
    QString altrid;
    /// Of a production line whose text is one.
    QString nsn;
};

/// By the line's NSN or part text.
LineKind nsn_string_to_mrtype(const QString& text);
/// By the line's number, which can only tell alternate lines.
LineKind clin_to_mrtype_altrid(const QString& clin);
/// By both: the number counts when the text names no alternate line.
LineKind classify_line(const QString& text, const QString& clin);

/// The line's title; empty for an option and for an unknown code.
QString altrid_to_altdes(const QString& altrid);

} // namespace tw
