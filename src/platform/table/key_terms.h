#pragma once

#include "platform/table/schema.h"

namespace tw {

/// The commonest text keys, made straight from a record's bytes: sums of text columns, UPPER of one, DTOS of
/// a date column and STR of a numeric one. They equal what the evaluator gives, and come many times faster.
class KeyTerms {
public:
    /// Nothing for any other expression.
    static std::optional<KeyTerms> recognise(const QString& expression, const Schema& schema);

    void append(std::string& key, const char* record) const;

private:
    struct Term {
        enum Function { none, upper, dtos, str };

        Function function;
        const Field* field;
        int width;
        int decimals;
    };

    static std::optional<Term> read_term(const QString& text, const Schema& schema);

    std::vector<Term> terms_;
};

} // namespace tw
