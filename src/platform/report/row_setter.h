#pragma once

#include "platform/report/report_data.h"
#include "platform/report/type_case.h"

namespace tw::report {

/// One line of a row, across the page. Pages break only between slices.
struct Slice {
    /// The space above it, which is dropped at the top of a page.
    double gap = 0;
    double height = 0;
    bool keep_with_next = false;
    /// Measured from the slice's top.
    Marks marks;
};

using Slices = std::vector<Slice>;

/// Fills in the fields of rows and sets them in type.
class RowSetter {
public:
    explicit RowSetter(const ReportData& data) : data_(data) {}

    /// Nothing when the row is left out at this place. A failure names the row's line.
    Slices set(const BandRow& row, const Place& place);
    /// The whole band as one slice.
    Slice set_whole(const Band& band, const Place& place);

private:
    struct CellText {
        /// The marks still lack their vertical place.
        std::vector<TextMark> lines;
        bool has_fields = false;
        bool has_values = false;
    };

    Slices set_row(const BandRow& row, const PlaceScope& scope);
    CellText set_cell(const Cell& cell, const PlaceScope& scope);
    std::vector<TextMark> set_text(const QString& text, const Style& style, const Cell& cell);
    static Slice set_line(const std::vector<CellText>& cells, size_t line, bool is_last);

    const ReportData& data_;
    TypeCase type_;
};

/// Adds the slice to the bottom of another.
void stack(Slice& whole, const Slice& slice);

} // namespace tw::report
