/*
 * Presents a table as numbered cells and measures it for the spreadsheet writers. One walk,
 * for_each_cell, serves both the constructor, which fits the column widths, and the writers, so
 * one rule decides for both which cells are empty. Dates become day numbers as spreadsheets count
 * them.
 */
#include "platform/sheet/worksheet.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace tw {
namespace {

constexpr int width_margin = 2;
constexpr int widest_column = 100;
constexpr int date_width = 9;

const QDate first_day(1900, 1, 1);

int shown_length(const Worksheet::Cell& cell)
{
    switch (cell.value.kind()) {
    case Value::Kind::text: return static_cast<int>(cell.value.text().size());
    case Value::Kind::number: return static_cast<int>(cell.value.number().to_string().size());
    case Value::Kind::flag: return std::size("FALSE");
    default: return date_width;
    }
}

double serial_day(const QDateTime& time)
{
    // Spreadsheets count a 29 February 1900, which never was.
    const int day_one = time.date() < QDate(1900, 3, 1) ? 1 : 2;
    // 1 January 1900 gives 1, 28 February 59 and 1 March 61; noon adds 0.5.
    return day_one + first_day.daysTo(time.date()) + time.time().msecsSinceStartOfDay() / 86'400'000.0;
}

} // namespace

bool Worksheet::Cell::is_date() const
{
    return value.kind() == Value::Kind::date || value.kind() == Value::Kind::time;
}

double Worksheet::Cell::number() const
{
    if (value.kind() == Value::Kind::flag)
        return value.flag();
    // In UTC the day starts at midnight, with no daylight-saving shift that would add a fraction.
    if (value.kind() == Value::Kind::date)
        return serial_day(value.date().startOfDay(Qt::UTC));
    return is_date() ? serial_day(value.time()) : value.number().to_double();
}

Worksheet::Worksheet(Table table, bool blank_for_zero)
    : table_(std::move(table)),
      blank_for_zero_(blank_for_zero),
      row_count_(table_.rows().count() + 1),
      widths_(table_.layout().size())
{
    for_each_cell([this](const Cell& cell) {
        int& width = widths_[cell.column];
        // The lower bound is the width so far, so a column only grows, up to 100: lengths of 5, 12
        // and 3 give widths of 7, 14 and 14.
        width = std::clamp(shown_length(cell) + width_margin, width, widest_column);
    });
}

bool Worksheet::is_empty_cell(const Value& value) const
{
    switch (value.kind()) {
    case Value::Kind::flag: return false;
    case Value::Kind::number: return blank_for_zero_ && value.is_empty();
    case Value::Kind::date:
    // 1 January 1900 itself counts as empty, so the lowest day number that reaches a writer is 2.
    case Value::Kind::time: return value.is_empty() || value.date() <= first_day;
    default: return value.is_empty();
    }
}

void Worksheet::for_each_cell(const std::function<void(const Cell&)>& visit) const
{
    for (int column = 0; column < column_count(); ++column)
        visit({0, column, upper(table_.layout()[column].name)});
    int place = 0;
    for (const Row& row : table_.rows()) {
        // Rows whose cells are all empty are counted too, so the rows after them keep their
        // places.
        ++place;
        for (int column = 0; column < column_count(); ++column) {
            const Cell cell{place, column, row.value(ColumnKey(column))};
            if (!is_empty_cell(cell.value))
                visit(cell);
        }
    }
}

void Worksheet::require_at_most(int rows, int columns) const
{
    if (row_count() > rows || column_count() > columns)
        throw Error(
            ErrorNumber::overflow, fmt("The format holds only %1 rows of %2 columns.", rows, columns));
}

} // namespace tw
