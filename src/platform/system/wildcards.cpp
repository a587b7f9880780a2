/*
 * Turns a wildcard pattern into a regular expression that has to fit the whole name.
 */
#include "platform/system/wildcards.h"

#include <QRegularExpression>

namespace tw {

bool matches_wildcards(const QString& name, const QString& pattern)
{
    if (pattern == "*.*")
        return true;
    const QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*").replace("\\?", ".");
    const QRegularExpression whole(
        QRegularExpression::anchoredPattern(expression), QRegularExpression::CaseInsensitiveOption);
    // With the pattern "a*.*", the name "abc" fails at first but fits as "abc.".
    return whole.match(name).hasMatch() || (pattern.endsWith(".*") && whole.match(name + '.').hasMatch());
}

} // namespace tw
