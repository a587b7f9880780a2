/*
 * Cuts a command line into words in one pass with two flags, one for being inside a word and one
 * for being inside quotes, and quotes a text so that the cut gives it back unchanged.
 */
#include "platform/system/command_line.h"

#include "platform/base/error.h"

namespace tw {

QStringList split_command_line(const QString& line)
{
    QStringList words;
    bool in_word = false;
    bool in_quotes = false;
    for (qsizetype place = 0; place < line.size(); ++place) {
        const QChar character = line[place];
        if (!in_quotes && (character == ' ' || character == '\t')) {
            in_word = false;
            continue;
        }
        // An opening quote starts a word too, so `""` gives one empty word and `a"b c"d` gives the
        // single word `ab cd`.
        if (!std::exchange(in_word, true))
            words.emplace_back();
        if (character != '"')
            words.last() += character;
        else if (in_quotes && QStringView(line).mid(place + 1).startsWith('"'))
            words.last() += line[++place];
        else
            in_quotes = !in_quotes;
    }
    return words;
}

QString quote_argument(const QString& text)
{
    if (text.contains('\r') || text.contains('\n') || text.contains(QChar(0)))
        throw Error(ErrorNumber::bad_argument, "A command cannot hold a line break.");
    return '"' + QString(text).replace('"', "\"\"") + '"';
}

} // namespace tw
