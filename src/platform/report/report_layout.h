#pragma once

#include "platform/report/field_text.h"
#include "platform/report/style.h"

#include <map>

// A layout file as it has been read; docs/report-layouts.md describes the file.
namespace tw::report {

struct Paragraph {
    Style style;
    std::optional<Expression> condition;
    FieldText text;
};

struct Cell {
    double left = 0;
    double width = 0;
    Style style;
    std::vector<Paragraph> paragraphs;
};

struct BandRow {
    /// Its file and line, for messages.
    QString origin;
    /// The name of its set of columns; empty when the cells share the width evenly.
    QString columns;
    Style style;
    std::optional<Expression> condition;
    std::vector<Cell> cells;
};

using Band = std::vector<BandRow>;

/// A run of rows with the same key. The report itself is the outermost group, and has no key.
struct Group {
    QString name;
    std::optional<Expression> key;
    Band header;
    Band footer;
};

struct Total {
    Expression amount;
    /// When given, only the first row of each group at that level counts.
    std::optional<size_t> once_per;
};

struct ReportLayout {
    FieldText title;
    QSizeF paper{612, 792};
    double margin = 45;

    std::map<QString, Expression> definitions;
    std::map<QString, Total> totals;

    Band page_header;
    Band page_footer;
    /// From the outermost inwards.
    std::vector<Group> groups{Group{.name = "report"}};
    Band detail;
};

/// Throws for a faulty file, naming the line.
ReportLayout read_layout(const Path& file);

} // namespace tw::report
