#include "core/value_utilities.h"

#include "core/completion.h"
#include "core/date_utilities.h"
#include "platform/base/dates.h"

namespace tw {
namespace {

/// Seven decimals, or as many as the whole part leaves room for in 18 places.
QString number_text(const Decimal& number)
{
    const int whole_places = static_cast<int>(number.truncated().to_string().size());
    return number.rounded(std::clamp(17 - whole_places, 0, 7)).simplified().to_string();
}

QString value_text(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::flag: return logical_to_char_tf(value.flag());
    case Value::Kind::number: return number_text(value.number());
    case Value::Kind::date: return dtoc_mm_dd_yy(value.date());
    case Value::Kind::time: return short_date_time(value.time());
    default: return value.text();
    }
}

struct NamedColor {
    int red = 0;
    int green = 0;
    int blue = 0;
};

NamedColor named_color(const QString& name)
{
    static const QHash<QString, NamedColor> colors{
        {"red", {255, 0, 0}},
        {"blue", {0, 0, 255}},
        {"lime", {0, 255, 0}},
        {"blue green", {0, 128, 128}},
        {"maroon", {128, 0, 0}},
        {"yellow", {255, 255, 0}},
        {"pink", {255, 0, 128}},
        {"hot pink", {255, 0, 255}},
        {"sky blue", {0, 255, 255}},
        {"gray", {192, 192, 192}},
        {"brown", {128, 64, 0}},
        {"teale", {0, 255, 128}},
        {"dark blue", {0, 0, 128}},
        {"purple", {128, 0, 255}},
        {"black", {0, 0, 0}},
        {"orange", {255, 128, 0}},
        {"salmon", {255, 64, 128}},
        {"khacki", {128, 128, 64}},
        {"green", {0, 128, 64}},
        {"white", {255, 255, 255}},
    };
    return colors.value(name);
}

} // namespace

QString numeric_comma(const Decimal& number, std::optional<int> width, int decimals, bool right_justify)
{
    constexpr qsizetype most_blanks = 16;
    const qsizetype places = width.value_or(20 - decimals);
    QString text = number.with_commas(decimals);
    if (text.size() > places)
        text.remove(',');
    if (right_justify)
        text = text.rightJustified(std::min(places, text.size() + most_blanks));
    return text;
}

Decimal round_decimal_number(const Decimal& number, int decimals, bool round_up)
{
    note_started("round_decimal_number");
    const Decimal rounded = number.rounded(decimals);
    return round_up && rounded < number ? rounded + Decimal::scaled(1, decimals) : rounded;
}

QString bytesize_to_desc(qint64 bytes)
{
    static constexpr std::pair<qint64, const char*> units[]{
        {1'000'000'000, "GB"}, {1'000'000, "MB"}, {1'000, "KB"}};
    for (const auto& [size, name] : units) {
        if (bytes >= size)
            return fmt("%1 %2", Decimal(bytes).divided_by(size, 1), name);
    }
    return bytes == 0 ? "zero bytes" : fmt("%1 bytes", bytes);
}

QString field_to_string(const Value& value)
{
    const QString text = value_text(value);
    note_started("field_to_string");
    return text;
}

bool string_to_flag(const QString& text, bool otherwise)
{
    note_started("string_to_flag");
    return text.startsWith('T') || (otherwise && !text.startsWith('F'));
}

bool char_tf_to_logical(const QString& text)
{
    return text.startsWith('T');
}

QString logical_to_char_tf(bool flag)
{
    return flag ? "T" : "F";
}

QString color_name_to_rgb_function(const QString& name)
{
    const NamedColor color = named_color(name);
    return QString::asprintf("RGB(%03d,%03d,%03d)", color.red, color.green, color.blue);
}

} // namespace tw
