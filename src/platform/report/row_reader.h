#pragma once

#include "platform/report/report_layout.h"

namespace tw::report {

/// Reads the rows of bands, and the sets of columns that they stand in.
class RowReader {
public:
    /// The columns are given as "40 | * bold | 70 right".
    void define_columns(const QString& name, const QString& columns);
    /// Places the row's cells between the margins of the layout's paper.
    BandRow read(const QString& line, const ReportLayout& layout) const;

private:
    struct ColumnRule {
        double points = 0;
        /// Its part of the width that the fixed columns leave.
        double shares = 0;
        QStringList words;
    };
    using Columns = std::vector<ColumnRule>;

    static ColumnRule read_column(const QString& text);
    static std::vector<double> edges(const Columns& columns, const ReportLayout& layout);

    std::map<QString, Columns> column_sets_;
};

} // namespace tw::report
