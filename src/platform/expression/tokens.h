#pragma once

#include "platform/base/value.h"

#include <optional>
#include <vector>

namespace tw {

/// One line of the command language, taken from the front token by token. Words and symbols are asked for
/// in lower case. Whatever is out of place throws a syntax error.
class Tokens {
public:
    explicit Tokens(const QString& line);

    bool at_end() const { return next_ == tokens_.size(); }
    /// Whether that word or symbol comes next, or so many tokens further on.
    bool sees(const QString& word, size_t ahead = 0) const;
    /// Takes the word or symbol if it comes next.
    bool take(const QString& word);
    std::optional<Value> take_literal();
    /// In lower case.
    std::optional<QString> take_name();

    void expect(const QString& word);
    QString expect_name();
    void expect_end() const;
    /// Throws the syntax error that points at the next token.
    [[noreturn]] void reject() const;

private:
    struct Token {
        enum Kind { name, symbol, literal };

        Kind kind;
        QString spelling;
        Value value;
    };

    static Token first_token(QStringView text);
    bool sees(Token::Kind kind) const { return !at_end() && tokens_[next_].kind == kind; }

    std::vector<Token> tokens_;
    size_t next_ = 0;
};

} // namespace tw
