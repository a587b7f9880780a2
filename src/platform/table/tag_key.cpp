/*
 * Turns a record into the bytes that its tag sorts by, and a sought value into matching bytes. The
 * constructor settles once how the tag gets its key: by function, recognised terms, a plain
 * column, an expression or, for the nameless tag, the record number. `make` and the probes share
 * the same append helpers, so that stored and sought keys agree byte for byte. A tag's condition
 * and the deleted mark decide a row's standing, not its key.
 */
#include "platform/table/tag_key.h"

#include "platform/base/code_page.h"
#include "platform/table/failures.h"
#include "platform/table/key_bytes.h"
#include "platform/table/table_data.h"

namespace tw {
namespace {

constexpr char not_null = '\x80';

class RecordScope final : public Scope {
public:
    RecordScope(Records& records, int record) : records_(records), record_(record) {}

    // A tag knows only its own table, under whichever alias its writer had it open.
    std::optional<Value> lookup(const QString&, const QString& name) const override
    {
        const Field* field = records_.schema().find(name);
        if (!field)
            return std::nullopt;
        const char* bytes = records_.bytes(record_);
        // Text comes at the column's full stored width, trailing blanks included, so that parts
        // joined in an expression stay at fixed places in the key.
        if (field->column.type == ColumnType::text && !field->is_null_in(bytes))
            return from_code_page({bytes + field->offset, field->size});
        return records_.value(record_, *field);
    }

    std::optional<Value> call(const QString& name, std::span<const Value> arguments) const override
    {
        if (name == "deleted" && arguments.empty())
            return records_.is_deleted(record_);
        if (name == "recno" && arguments.empty())
            return record_;
        return std::nullopt;
    }

private:
    Records& records_;
    int record_;
};

Expression parse_for(const Records& records, const QString& text)
{
    Expression expression = Expression::parse(text);
    // Looks up each name now, so that one without a column shows up here and not at some later
    // record. The constructor relies on this when it uses `find` without a check.
    for (const QString& name : expression.names())
        records.field(name);
    return expression;
}

/// No file says what type a key has; the key of a blank record shows it.
ColumnType type_of_key(const Expression& key, Records& records)
{
    // Record 0 stands for the blank record. A key that divides by a blank column fails on it, but
    // what divides must yield a number.
    try {
        switch (key.evaluate(RecordScope(records, 0)).kind()) {
        case Value::Kind::flag: return ColumnType::flag;
        case Value::Kind::number: return ColumnType::number;
        case Value::Kind::date: return ColumnType::date;
        case Value::Kind::time: return ColumnType::time;
        default: return ColumnType::text;
        }
    } catch (const Error& error) {
        if (error.number() != ErrorNumber::division_by_zero)
            throw;
        return ColumnType::number;
    }
}

} // namespace

TagKey::TagKey(const Tag& tag, TableData& table)
    : table_(table), records_(table.records()), function_(tag.key_function)
{
    if (!is_blank(tag.condition))
        condition_ = parse_for(records_, tag.condition);
    // A nameless tag keeps the defaults, an integer that is never null, which is the type its
    // record numbers are written in.
    if (function_ || tag.name.isEmpty())
        return;

    const Schema& schema = records_.schema();
    column_ = schema.find(trim(tag.key));
    if (column_) {
        type_ = column_->is_memo() ? ColumnType::text : column_->column.type;
        is_nullable_ = column_->column.nullable;
    } else {
        expression_ = parse_for(records_, tag.key);
        type_ = type_of_key(*expression_, records_);
        is_nullable_ = std::ranges::any_of(
            expression_->names(), [&](const QString& name) { return schema.find(name)->column.nullable; });
    }
    terms_ = KeyTerms::recognise(tag.key, schema);
}

// Gives the fill byte and the key width for a tag without keys yet. A nullable text column of 10
// bytes gives blanks and a width of 11, one for the null mark; the width is at least 1.
Order TagKey::empty_order() const
{
    if (function_)
        return {'\0', 1};
    std::string blank;
    if (type_ != ColumnType::text)
        append_value(Value(Column{{}, type_}.blank()), blank);
    else if (column_)
        blank.resize(is_nullable_ + column_->size);
    else
        append(0, blank);
    return {type_ == ColumnType::text ? ' ' : '\0', std::max(static_cast<int>(blank.size()), 1)};
}

// In a nullable key a null is the single byte 0x00 and other values start with 0x80, so nulls sort
// first. A null adds nothing after its mark and always succeeds; otherwise the result is that of
// `append_key`.
bool TagKey::append_value(const Value& value, std::string& key) const
{
    if (is_nullable_)
        key += value.is_null() ? '\0' : not_null;
    return (is_nullable_ && value.is_null()) || append_key(key, type_, value);
}

void TagKey::append(int record, std::string& key) const
{
    if (function_) {
        for (const Value& value : function_(table_.row(record)))
            append_ordered(key, value);
    } else if (terms_) {
        terms_->append(key, records_.bytes(record));
    } else if (column_) {
        append_value(records_.value(record, *column_), key);
    } else {
        append_value(expression_ ? expression_->evaluate(RecordScope(records_, record)) : record, key);
    }
}

// A listed row must yield a key, so an error there reaches the caller. For a hidden row the error
// is swallowed: a deleted row that passes the condition is `deleted` if its key could be made, and
// `left_out` if not.
Standing TagKey::make(int record, std::string& key) const
{
    key.clear();
    const bool passes = !condition_ || condition_->evaluate(RecordScope(records_, record)).flag();
    if (passes && !records_.is_deleted(record)) {
        append(record, key);
        return Standing::listed;
    }
    // A row that is not shown needs its key only to be left by a skip, and may well have none.
    const bool has_key = best_effort([&] { append(record, key); });
    return passes && has_key ? Standing::deleted : Standing::left_out;
}

std::optional<Probe> TagKey::probe(const Value& value) const
{
    // A key function may return several values, of which the one sought is just the front, so the
    // probe carries the same flag as a prefix probe.
    Probe probe{{}, function_ != nullptr};
    if (function_)
        append_ordered(probe.key, value);
    else if ((value.is_null() && !is_nullable_) || !append_value(value, probe.key))
        return std::nullopt;
    return probe;
}

Probe TagKey::prefix_probe(const QString& prefix) const
{
    Probe probe{{}, true};
    if (function_)
        append_ordered_prefix(probe.key, prefix);
    else
        append_value(prefix, probe.key);
    return probe;
}

} // namespace tw
