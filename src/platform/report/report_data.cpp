/*
 * Picks the rows of a report that pass its filter, marks where groups begin among them, and works
 * out what a layout's names mean at one place. ReportData holds the rows and the group marks; a
 * PlaceScope reads them for one Place and resolves names while expressions are evaluated. Totals
 * are kept in the Run, which places share by pointer, so a sum is added up once per run. The
 * report and the layout are held by reference and must outlive both classes.
 */
#include "platform/report/report_data.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace tw::report {
namespace {

// A definition that leads back to itself would recurse without end; this bound turns that into an
// error.
constexpr int deepest_definition = 32;

} // namespace

ReportData::ReportData(const Report& report, const ReportLayout& layout) : report_(report), layout_(layout)
{
    for (const Row& row : report.table.rows()) {
        if (!report.filter || report.filter(row))
            rows_.push_back(row);
    }
    // Made before the groups are sought, because the group keys are evaluated at places that point
    // to this run.
    whole_ = std::make_shared<Run>(Run{0, rows_.size()});
    find_groups();
}

void ReportData::find_groups()
{
    const size_t levels = layout_.groups.size();
    // The number of levels means that no group begins at the row. Level 0 is the report and has no
    // key, so keys are compared from level 1.
    opens_.assign(rows_.size(), levels);
    std::vector<Value> keys(levels);
    for (size_t row = 0; row < rows_.size(); ++row) {
        const PlaceScope scope(*this, {row, whole_});
        for (size_t level = 1; level < levels; ++level) {
            const Value key = layout_.groups[level].key->evaluate(scope);
            // The key is stored at each level even after an outer one has changed, or the next row
            // would be compared with an old key.
            if (std::exchange(keys[level], key) != key)
                opens_[row] = std::min(opens_[row], level);
        }
    }
    // The first row has no row before it to differ from, so it is made to open the report and with
    // it all groups.
    if (!opens_.empty())
        opens_.front() = 0;
}

std::shared_ptr<Run> ReportData::run_from(size_t row, size_t level) const
{
    // A group also ends where one further out begins. With opens_ of 0, 2, 1, 2, the run from row
    // 0 at level 1 is rows 0 and 1, as row 2 opens level 1.
    size_t end = row + 1;
    while (end < rows_.size() && opens_[end] > level)
        ++end;
    return std::make_shared<Run>(Run{row, end});
}

bool PlaceScope::meets(const std::optional<Expression>& condition) const
{
    return !condition || condition->evaluate(*this).flag();
}

std::optional<Value> PlaceScope::lookup(const QString& alias, const QString& name) const
{
    if (!alias.isEmpty())
        return std::nullopt;
    // The order decides which meaning wins: the layout's definitions and totals hide columns,
    // which hide parameters, which hide the built-in names.
    if (auto value = declared(name))
        return value;
    const Row& row = data_.rows_[place_.row];
    if (const Column* column = find_column(row.layout(), name)) {
        const Value value = row.value(name);
        return value.is_null() ? column->blank() : value;
    }
    if (data_.report_.parameters.contains(name))
        return data_.report_.parameters.value(name);
    return built_in(name);
}

std::optional<Value> PlaceScope::call(const QString&, std::span<const Value>) const
{
    return std::nullopt;
}

std::optional<Value> PlaceScope::declared(const QString& name) const
{
    const ReportLayout& layout = data_.layout_;
    if (!layout.definitions.contains(name) && !layout.totals.contains(name))
        return std::nullopt;
    if (depth_ > deepest_definition)
        throw Error(ErrorNumber::bad_layout, fmt("'%1' is defined by itself.", name));

    // The depth is raised in a copy, so it counts nesting and not the number of names used side by
    // side.
    PlaceScope inner = *this;
    ++inner.depth_;
    if (layout.totals.contains(name))
        return inner.sum(name, layout.totals.at(name));
    return layout.definitions.at(name).evaluate(inner);
}

std::optional<Value> PlaceScope::built_in(const QString& name) const
{
    if (name == "count")
        return place_.run->end - place_.run->begin;
    if (name == "ordinal")
        return place_.ordinal;
    if (name == "continued")
        return place_.continued;
    // Outside the page bands the page is 0, and the name is then left unresolved.
    if (name == "page" && place_.page > 0)
        return place_.page;
    if (name == "pages" && place_.page > 0)
        return place_.pages;
    return std::nullopt;
}

Decimal PlaceScope::sum(const QString& name, const Total& total) const
{
    Run& run = *place_.run;
    if (run.sums.contains(name))
        return run.sums.at(name);

    Decimal sum;
    PlaceScope scope = *this;
    for (size_t row = run.begin; row < run.end; ++row) {
        scope.place_.row = row;
        // The run's first row counts even if its group began earlier. With once_per 1 and opens_
        // of 0, 2, 1, 2, rows 0 and 2 are added.
        if (!total.once_per || row == run.begin || data_.opens_[row] <= *total.once_per)
            sum += total.amount.evaluate(scope).number();
    }
    return run.sums[name] = sum;
}

} // namespace tw::report
