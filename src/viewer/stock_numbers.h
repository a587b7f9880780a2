#pragma once

#include <QString>

// A National Stock Number (NSN) reads FFFF-NN-NNN-NNNN: the supply class, then the National Item
// Identification Number (NIIN).
namespace tw {

/// The last 13 letters and digits of whatever was typed, filled up with zeros in front and hyphenated.
QString string_to_nsn(const QString& text);
/// Characters 6 to 16.
QString nsn_to_niin(const QString& nsn);

/// Trailing blanks count. The NIIN's middle group may read "PAD", "PAE" or "PAF"; all zeros is no NIIN.
bool is_nsn(const QString& text);
/// Stricter than `is_nsn` in one point: all nines is no NIIN either.
bool is_niin(const QString& text);

} // namespace tw
