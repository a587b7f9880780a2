#pragma once

#include "platform/expression/expression.h"

#include <vector>

namespace tw::report {

/// Text with fields in braces, such as "Total: ${qty * price:2}".
class FieldText {
public:
    struct Filled {
        QString text;
        /// It has fields, and every one of them is blank.
        bool lacks_values = false;
    };

    /// Throws for a faulty field.
    static FieldText parse(const QString& text);

    bool has_fields() const { return !fields_.empty(); }
    Filled fill(const Scope& scope) const;

private:
    struct Decimals {
        int least = 0;
        int most = 0;
    };
    struct Field {
        QString text_before;
        Expression expression;
        std::optional<Decimals> decimals;
    };

    static Field parse_field(QString text_before, const QString& source);
    static QString shown(const Value& value, std::optional<Decimals> decimals);

    std::vector<Field> fields_;
    QString text_after_;
};

/// Where the mark first stands from `from` on, leaving aside what is in quotes; -1 when it does not.
qsizetype find_unquoted(const QString& text, QChar mark, qsizetype from = 0);
/// Splits at the separator, except inside fields.
QStringList split_outside_fields(const QString& text, const QString& separator);

} // namespace tw::report
