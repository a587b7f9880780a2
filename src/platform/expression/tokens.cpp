/*
 * Splits a line into names, symbols and literals, and lets a parser take them from the front. The
 * constructor cuts up the whole line at once, so an unreadable character or an open quote throws
 * before any parsing begins. After that only next_ moves: sees looks, take moves on if the word
 * matches, and expect turns a mismatch into a syntax error.
 */
#include "platform/expression/tokens.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace tw {
namespace {

/// A longer symbol stands before any that it begins with.
const QStringList symbols{".and.", ".or.", ".not.", "==", "!=", "<>", "<=", ">=", "->", "=", "<", ">", "#",
    "$", "+", "-", "*", "/", "!", "(", ")", ",", "?", "."};

// Tried before the symbols, where the lone "." would otherwise match first.
const std::pair<QString, Value> constants[] = {{".t.", true}, {".f.", false}, {".null.", Value()}};

// Only the ASCII digits, while names accept other letters and numbers too.
bool is_digit(QChar character)
{
    return character >= '0' && character <= '9';
}

bool is_name_character(QChar character)
{
    return character.isLetterOrNumber() || character == '_';
}

// Gives the index just past the run, which is start itself when nothing belongs.
qsizetype end_of_run(QStringView text, qsizetype start, bool (*belongs)(QChar))
{
    return std::find_if_not(text.begin() + start, text.end(), belongs) - text.begin();
}

/// A point belongs to a number only before a digit, so that "1.AND.x" reads as it is meant.
qsizetype number_length(QStringView text)
{
    const qsizetype whole = end_of_run(text, 0, is_digit);
    // "1.5" has length 3 and ".5" has length 2, but "1.AND.x" yields just the 1. The size is
    // tested first, so neither index runs past the end.
    const bool has_decimals = whole + 1 < text.size() && text[whole] == '.' && is_digit(text[whole + 1]);
    return has_decimals ? end_of_run(text, whole + 1, is_digit) : whole;
}

[[noreturn]] void reject_at(const QString& spelling)
{
    throw Error(ErrorNumber::syntax, fmt("Syntax error at '%1'.", spelling));
}

} // namespace

Tokens::Tokens(const QString& line)
{
    for (QStringView rest = QStringView(line).trimmed(); !rest.isEmpty();) {
        tokens_.push_back(first_token(rest));
        // Moves on by the length of the spelling, so a spelling must be as long as the source it
        // stands for.
        rest = rest.sliced(tokens_.back().spelling.size()).trimmed();
    }
}

Tokens::Token Tokens::first_token(QStringView text)
{
    const QChar first = text.front();
    if (first == '"' || first == '\'' || first == '[') {
        // The first closing quote ends the text, since there is no escape. A text that contains
        // one kind of quote needs another kind around it.
        const qsizetype close = text.indexOf(first == '[' ? QChar(']') : first, 1);
        if (close < 0)
            throw Error(ErrorNumber::syntax, "A text lacks its closing quote.");
        // The spelling keeps its quotes. As sees compares spellings without regard to kind, this
        // stops the text "and" from passing for the word.
        return {Token::literal, text.first(close + 1).toString(), text.sliced(1, close - 1).toString()};
    }
    // Comes before names because digits are name characters too: 2abc is the number 2 followed by
    // the name abc.
    if (const qsizetype length = number_length(text)) {
        const auto number = Decimal::parse(text.first(length));
        if (!number)
            throw Error(ErrorNumber::overflow, "Numeric overflow.");
        return {Token::literal, text.first(length).toString(), *number};
    }
    if (const qsizetype length = end_of_run(text, 0, is_name_character))
        return {Token::name, lower(text.first(length).toString())};
    for (const auto& [spelling, value] : constants) {
        if (text.startsWith(spelling, Qt::CaseInsensitive))
            return {Token::literal, spelling, value};
    }
    for (const QString& symbol : symbols) {
        if (text.startsWith(symbol, Qt::CaseInsensitive))
            return {Token::symbol, symbol};
    }
    reject_at(first);
}

bool Tokens::sees(const QString& word, size_t ahead) const
{
    // Looking past the end gives false and does not throw.
    return next_ + ahead < tokens_.size() && tokens_[next_ + ahead].spelling == word;
}

bool Tokens::take(const QString& word)
{
    const bool found = sees(word);
    // Adds 1 when found and 0 otherwise.
    next_ += found;
    return found;
}

std::optional<Value> Tokens::take_literal()
{
    return sees(Token::literal) ? std::optional(tokens_[next_++].value) : std::nullopt;
}

std::optional<QString> Tokens::take_name()
{
    return sees(Token::name) ? std::optional(tokens_[next_++].spelling) : std::nullopt;
}

void Tokens::expect(const QString& word)
{
    if (!take(word))
        reject();
}

QString Tokens::expect_name()
{
    // Tested first because take_name gives nothing for another kind of token, and that must not be
    // dereferenced.
    if (!sees(Token::name))
        reject();
    return *take_name();
}

void Tokens::expect_end() const
{
    if (!at_end())
        reject();
}

void Tokens::reject() const
{
    // At the end there is no token to name, so this case needs its own message.
    if (at_end())
        throw Error(ErrorNumber::syntax, "Syntax error: the line ends too soon.");
    reject_at(tokens_[next_].spelling);
}

} // namespace tw
