/*
 * Builds the next content of one record in memory: a copy of its bytes, and beside it a list of
 * new memo contents. Values go through the kind check and the field codec, and one that does not
 * fit throws while the table itself is still unchanged. Copying between tables skips that
 * conversion where both fields are stored alike.
 */
#include "platform/table/draft.h"

#include "platform/base/code_page.h"
#include "platform/table/failures.h"
#include "platform/table/field_codec.h"

namespace tw {

Draft::Draft(Records& table, int record)
    : table_(table), bytes_(table.bytes(record), table.schema().record_size())
{
}

void Draft::refuse(ErrorNumber number, const char* reason, const Field& field) const
{
    throw Error(number, fmt("%1 in column '%2' of '%3'.", reason, field.column.name, table_.name()));
}

void Draft::set(const Field& field, const Value& value)
{
    const Column& column = field.column;
    if (value.is_null() && !column.nullable)
        refuse(ErrorNumber::null_refused, "No null is allowed", field);
    if (!value.is_null() && !is_of_kind(column.type, value))
        refuse(ErrorNumber::type_mismatch, "Data type mismatch", field);

    // The flag is set for either case, so a value also clears an earlier null. Memos are listed by
    // the field's address, so the schema must outlive the draft.
    field.set_null(bytes_.data(), value.is_null());
    if (field.is_memo())
        memos_.emplace_back(&field, to_code_page(value.text()));
    else if (value.is_null())
        bytes_.replace(field.offset, field.size, table_.schema().blank_record(), field.offset, field.size);
    else if (!encode_field(column, value, bytes_.data() + field.offset))
        refuse(ErrorNumber::overflow, "Numeric overflow", field);
}

void Draft::set(const Values& values)
{
    // Values mostly come in the order of their columns, which spares looking each one up.
    const std::vector<Field>& fields = table_.schema().fields();
    // With columns a, b, c and values a, c, b, the first matches at once, c is looked up and moves
    // `next` past the end, and so b is looked up too.
    size_t next = 0;
    for (const auto& [name, value] : values) {
        const bool is_next = next < fields.size() && fields[next].column.name == name;
        const Field& field = is_next ? fields[next] : table_.field(name);
        set(field, value);
        next = &field - fields.data() + 1;
    }
}

void Draft::copy(const Field& field, Records& source, int record, const Field& from)
{
    // Fields that differ in type, size or decimals go through a Value, and so can be refused like
    // any other.
    const char* content = source.bytes(record);
    const bool are_alike = field.column.type == from.column.type && field.size == from.size
        && field.column.decimals == from.column.decimals;
    if (from.is_null_in(content))
        set(field, field.column.nullable ? Value() : field.column.blank());
    else if (!are_alike)
        set(field, source.value(record, from));
    else if (field.is_memo())
        memos_.emplace_back(&field, source.memo(record, from));
    else
        std::copy_n(content + from.offset, from.size, bytes_.data() + field.offset);
}

// The pairs point into both schemas, which must outlive them. Target columns without a namesake
// are left out.
std::vector<FieldPair> pair_by_name(const Schema& target, const Schema& source)
{
    std::vector<FieldPair> pairs;
    for (const Field& field : target.fields()) {
        if (const Field* from = source.find(field.column.name))
            pairs.push_back({&field, from});
    }
    return pairs;
}

} // namespace tw
