#pragma once

#include "platform/base/value.h"

#include <optional>

// Numbers, flags and colours as text.
namespace tw {

/// With thousands commas, in at most `width` places: 20 less the decimals when not given. When the commas do
/// not fit they are left out, and a number that is still too wide keeps all its digits.
QString numeric_comma(
    const Decimal& number, std::optional<int> width = {}, int decimals = 0, bool right_justify = false);

/// With `round_up`, the smallest value with that many decimals that is not below the number.
Decimal round_decimal_number(const Decimal& number, int decimals, bool round_up = false);

/// "zero bytes", "999 bytes", "1.5 KB", "2.0 MB", in steps of 1,000.
QString bytesize_to_desc(qint64 bytes);

/// A date as mm/dd/yy, a number without needless zeros, a flag as "T" or "F", and null as the empty text.
QString field_to_string(const Value& value);

/// By the first character, "T" or "F"; any other gives the default.
bool string_to_flag(const QString& text, bool otherwise = false);
bool char_tf_to_logical(const QString& text);
QString logical_to_char_tf(bool flag);

/// A colour by its name, such as "sky blue", as text: "RGB(000,255,255)". The name is matched exactly, and
/// any unknown one is black.
QString color_name_to_rgb_function(const QString& name);

} // namespace tw
