#pragma once

#include "platform/report/report.h"
#include "platform/report/report_layout.h"

namespace tw::report {

/// The rows of one group, by their places among the report's rows.
struct Run {
    size_t begin = 0;
    size_t end = 0;
    /// The totals that have been asked for.
    std::map<QString, Decimal> sums;
};

/// Where in the report a band is being set.
struct Place {
    size_t row = 0;
    std::shared_ptr<Run> run;
    /// Of the row or the group within the group around it, from 1.
    int ordinal = 1;
    bool continued = false;
    /// Known to the page bands only.
    int page = 0;
    int pages = 0;
};

/// The chosen rows of a report, and where its groups begin.
class ReportData {
public:
    ReportData(const Report& report, const ReportLayout& layout);

    Place whole() const { return {.run = whole_}; }
    bool is_empty() const { return rows_.empty(); }
    /// The rows of the group at that level, from the given one on.
    std::shared_ptr<Run> run_from(size_t row, size_t level) const;

private:
    friend class PlaceScope;

    void find_groups();

    const Report& report_;
    const ReportLayout& layout_;
    std::vector<Row> rows_;
    /// For each row, the level of the outermost group that begins with it.
    std::vector<size_t> opens_;
    std::shared_ptr<Run> whole_;
};

/// What the names of a layout stand for at one place.
class PlaceScope : public Scope {
public:
    PlaceScope(const ReportData& data, Place place) : data_(data), place_(std::move(place)) {}

    const Place& place() const { return place_; }
    /// True when there is no condition.
    bool meets(const std::optional<Expression>& condition) const;

    std::optional<Value> lookup(const QString& alias, const QString& name) const override;
    std::optional<Value> call(const QString& name, std::span<const Value> arguments) const override;

private:
    std::optional<Value> declared(const QString& name) const;
    std::optional<Value> built_in(const QString& name) const;
    Decimal sum(const QString& name, const Total& total) const;

    const ReportData& data_;
    Place place_;
    /// How many definitions and totals are being worked out inside one another.
    int depth_ = 0;
};

} // namespace tw::report
