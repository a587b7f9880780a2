/*
 * Fills combo boxes and looks values up in them through `has_text`, so that one rule decides what
 * counts as already there. `view_to_combo` joins two fields with `column_gap`, and the lookup
 * splits entries at the same character. Looking up a value without naming a column therefore
 * compares the first field alone.
 */
#include "forms/combo_items.h"

#include "core/value_utilities.h"
#include "platform/base/text.h"

namespace tw {
namespace {

/// Parts the two fields of an entry. No table can hold this wide blank.
constexpr QChar column_gap(0x2003);

bool has_text(const QStringList& entries, const QString& value, int column, LetterCase letter_case)
{
    const auto sensitivity = letter_case == LetterCase::counts ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return std::any_of(entries.begin(), entries.end(), [&](const QString& entry) {
        // Columns count from 1, sections from 0. An entry without a second field gives an empty
        // text for column 2, so an empty value is found there.
        return trim_right(entry.section(column_gap, column - 1, column - 1))
                   .compare(trim_right(value), sensitivity)
            == 0;
    });
}

void append_and_choose(ui::Combo& combo, const QString& value)
{
    combo.add(value);
    combo.set_text(value);
}

} // namespace

bool is_value_in_combo(const ui::Combo& combo, const QString& value, LetterCase letter_case)
{
    return has_text(combo.texts(), value, 1, letter_case);
}

bool is_item_in_combo(const ui::Combo& combo, const QString& value, int column)
{
    return has_text(combo.texts(), value, column, LetterCase::counts);
}

void new_value_to_combo(ui::Combo& combo, const QString& value, LetterCase letter_case)
{
    if (!is_value_in_combo(combo, value, letter_case))
        append_and_choose(combo, value);
}

void add_item_to_combo(ui::Combo& combo, const QString& value)
{
    if (!is_item_in_combo(combo, value))
        append_and_choose(combo, value);
}

void view_to_combo(ui::Combo& combo, const Table& view, const QString& field, const QString& second_field)
{
    combo.clear();
    for (const Row& row : view.rows()) {
        const QString first = field_to_string(row.value(field));
        combo.add(
            second_field.isEmpty() ? first : first + column_gap + field_to_string(row.value(second_field)),
            row.value(field));
    }
}

void view_field_to_combo(ui::Combo& combo, const Table& view, const QString& field, LetterCase letter_case)
{
    QStringList values;
    for (const Row& row : view.rows()) {
        const QString value = field_to_string(row.value(field));
        // The first spelling wins: with case ignored, "Oak" followed by "oak" leaves "Oak".
        if (!has_text(values, value, 1, letter_case))
            values << value;
    }
    // Taken before the sort, which may move it: rows C, A, C give the values C and A, so A is
    // chosen although C ends up last.
    const QString last_added = values.isEmpty() ? QString() : values.back();
    values.sort();
    combo.choices(values).set_text(last_added);
}

} // namespace tw
