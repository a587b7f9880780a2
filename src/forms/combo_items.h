#pragma once

#include "platform/ui/choices.h"

// Filling combo boxes. Trailing blanks never count in a comparison.
namespace tw {

enum class LetterCase { ignored, counts };

bool is_value_in_combo(
    const ui::Combo& combo, const QString& value, LetterCase letter_case = LetterCase::ignored);
/// Letter case counts. Column 2 is the second field of `view_to_combo`.
bool is_item_in_combo(const ui::Combo& combo, const QString& value, int column = 1);

/// These two append a value that is not there yet, and choose it. One that is there changes nothing.
void new_value_to_combo(ui::Combo& combo, const QString& value, LetterCase letter_case = LetterCase::ignored);
void add_item_to_combo(ui::Combo& combo, const QString& value);

/// Replaces the entries by the view's rows, showing one field or two. The value is the first field's.
void view_to_combo(
    ui::Combo& combo, const Table& view, const QString& field, const QString& second_field = {});
/// Replaces the entries by the field's distinct values, sorted.
void view_field_to_combo(
    ui::Combo& combo, const Table& view, const QString& field, LetterCase letter_case = LetterCase::ignored);

} // namespace tw
