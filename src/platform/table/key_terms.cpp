/*
 * Recognises simple index expressions and then builds their keys from raw record bytes without
 * evaluating anything. recognise splits the expression at each plus sign and has read_term turn
 * every piece into a function, a field and a width; one piece that it can't read rejects the
 * whole. append then walks those terms for each record, adding exactly the width of each.
 */
#include "platform/table/key_terms.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/table/field_codec.h"

#include <QRegularExpression>

namespace tw {
namespace {

constexpr int usual_str_width = 10;

// The table is filled on the first call by taking each of the 256 bytes through Unicode and back.
// One byte always gives one byte, so the field keeps its width.
char in_upper_case(char byte)
{
    static const auto table = [] {
        std::array<char, 256> bytes;
        for (size_t code = 0; code < bytes.size(); ++code) {
            const char own = static_cast<char>(code);
            bytes[code] = to_code_page(upper(from_code_page({&own, 1})).front());
        }
        return bytes;
    }();
    return table[static_cast<uchar>(byte)];
}

} // namespace

// A piece that does not look like a call is taken whole as a column name, with an empty function.
// Nullable columns are refused. The term keeps the field pointer from the schema, so that field
// must outlive it.
std::optional<KeyTerms::Term> KeyTerms::read_term(const QString& text, const Schema& schema)
{
    // Never destroyed: tables that close as the program ends still write their index files.
    static const auto& call = *new QRegularExpression(R"(^(\w+)\((\w+)(?:,([1-9]\d?)(?:,(\d))?)?\)\z)");
    const auto match = call.match(text);
    const QString function = match.captured(1);
    const Field* field = schema.find(match.hasMatch() ? match.captured(2) : text);
    if (!field || field->column.nullable)
        return std::nullopt;

    const ColumnType type = field->column.type;
    const bool has_width = match.hasCaptured(3);
    // Missing decimals read as 0: "str(qty)" gives width 10 and no decimals, "str(qty,8,2)" gives
    // 8 and 2.
    if (function == "str" && kind_of(type) == Value::Kind::number) {
        const int width = has_width ? match.captured(3).toInt() : usual_str_width;
        return Term{Term::str, field, width, match.captured(4).toInt()};
    }
    if (function == "dtos" && type == ColumnType::date && !has_width)
        return Term{Term::dtos, field, field->size};
    if ((function.isEmpty() || function == "upper") && type == ColumnType::text && !has_width)
        return Term{function.isEmpty() ? Term::none : Term::upper, field, field->size};
    return std::nullopt;
}

std::optional<KeyTerms> KeyTerms::recognise(const QString& expression, const Schema& schema)
{
    KeyTerms key;
    for (const QString& text : lower(expression).remove(' ').split('+')) {
        const auto term = read_term(text, schema);
        if (!term)
            return std::nullopt;
        key.terms_.push_back(*term);
    }
    return key;
}

void KeyTerms::append(std::string& key, const char* record) const
{
    for (const auto& [function, field, width, decimals] : terms_) {
        const char* source = record + field->offset;
        // The key grows before the target is taken, because growing may move its bytes.
        key.resize(key.size() + width);
        char* const target = key.data() + key.size() - width;
        switch (function) {
        case Term::none: std::copy_n(source, width, target); break;
        case Term::upper: std::transform(source, source + width, target, in_upper_case); break;
        case Term::dtos: encode_field(field->column, decode_field(field->column, source), target); break;
        case Term::str: {
            const Value number = decode_field(field->column, source);
            // Whole numbers are first tried as a numeric field of that width. With decimals, or
            // when that encoding refuses, the text comes from in_field, which must not exceed the
            // width.
            if (decimals > 0 || !encode_field({{}, ColumnType::number, width}, number, target))
                std::ranges::copy(number.number().in_field(width, decimals).toLatin1(), target);
            break;
        }
        }
    }
}

} // namespace tw
