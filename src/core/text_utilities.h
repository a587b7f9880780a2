#pragma once

#include "core/completion.h"

#include <QStringList>

// Splitting, picking and escaping texts.
namespace tw {

/// Each character of `delimiters` ends a field. An empty last field is dropped, and so are the fields beyond
/// `rows`. With `skip_blanks`, a blank that is a delimiter never makes an empty field.
QStringList parse_string_to_array(
    const QString& text, const QString& delimiters, bool skip_blanks = false, int rows = 32);

/// The two sides of the first "=", trimmed and without one quote mark at each end. Both are empty when there
/// is no "=" or nothing follows it.
QString parse_a_from_a_eq_b(const QString& text);
QString parse_b_from_a_eq_b(const QString& text);

/// What follows the start marker, which is found in any letter case: `length` characters, or all when that is
/// 0, cut before the end marker.
QString parse_embedded_string(
    const QString& start_marker, const QString& text, int length = 0, const QString& end_marker = {});

/// The digits of the trimmed text. Any other character is skipped, unless it is to stop there.
QString string_to_digits(const QString& text, bool stop_at_other = false, bool keep_point = false);
int digit_count(const QString& text);

/// The ninth character of a solicitation number, hyphens aside; empty when it is shorter.
QString sol_no_to_type_letter(const QString& sol_no);

// The escapes and hexadecimal digits are those of the characters' Windows-1252 codes.

/// Percent-encodes all that lies outside "0" to "z".
QString string_to_http_parm(const QString& text);
/// Percent-encodes all but letters and digits.
QString rfc2396_translation(const QString& text);
QString char_to_hex(const QString& character);
/// The separator follows every fourth character.
QString string_to_hex(const QString& text, const QString& separator = {});

/// Always carries the cleaned text. Code 1 names the characters that were replaced.
Result<QString> strip_unwanted_characters(
    const QString& text, const QString& unwanted, const QString& replacement = {});

/// Digits and capital letters.
QString random_string(int length);
QString repeat_string(const QString& text, int count);
/// Doubles every apostrophe.
QString double_string_quotes(const QString& text);

} // namespace tw
