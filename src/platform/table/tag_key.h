#pragma once

#include "platform/expression/expression.h"
#include "platform/table/key_terms.h"
#include "platform/table/order.h"

namespace tw {

class Records;
class TableData;

/// Makes the keys of one tag, for as long as the table keeps its layout. The nameless tag is storage order.
class TagKey {
public:
    /// Throws when the tag cannot be evaluated on this table.
    TagKey(const Tag& tag, TableData& table);

    Order empty_order() const;
    /// A key that may be null has one byte more, in front.
    bool is_nullable() const { return is_nullable_; }

    /// Puts the record's key in place of what `key` held.
    Standing make(int record, std::string& key) const;
    /// Nothing when no key can equal the value.
    std::optional<Probe> probe(const Value& value) const;
    Probe prefix_probe(const QString& prefix) const;

private:
    void append(int record, std::string& key) const;
    bool append_value(const Value& value, std::string& key) const;

    TableData& table_;
    Records& records_;
    std::optional<Expression> condition_;

    // The ways to a key, of which the first that is set is taken.
    decltype(Tag::key_function) function_;
    std::optional<KeyTerms> terms_;
    const Field* column_ = nullptr;
    std::optional<Expression> expression_;

    ColumnType type_ = ColumnType::integer;
    bool is_nullable_ = false;
};

} // namespace tw
