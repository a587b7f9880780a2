#pragma once

#include "platform/base/value.h"

#include <optional>
#include <vector>

namespace tw {

/// The value of each is its letter in a table file.
enum class ColumnType : char {
    text = 'C',
    number = 'N',
    integer = 'I',
    date = 'D',
    time = 'T',
    flag = 'L',
    memo = 'M',
    currency = 'Y',
    binary_float = 'B',
};

struct Column {
    /// In lower case. A table file allows ten characters; a cursor any number.
    QString name;
    ColumnType type = ColumnType::text;
    int width = 0;
    int decimals = 0;
    bool nullable = false;

    /// From a format such as "C(20)", "N(12,4)" or "I"; nothing when it makes no column.
    static std::optional<Column> from_format(const QString& name, const QString& format);

    Column or_null() const;
    /// What the column holds in a new row.
    Value blank() const;
    /// Whether storing the value would lose nothing but surplus decimals.
    bool holds(const Value& value) const;

    friend bool operator==(const Column&, const Column&) = default;
};

/// A table's columns, declared once as data:
///
///     const Layout terms{column::integer("idnk06_k06"), column::text("trmdes_k06", 30)};
using Layout = std::vector<Column>;

Layout operator+(Layout first, const Layout& second);
/// In any letter case; null when there is none.
const Column* find_column(const Layout& layout, const QString& name);
/// A column's name without the "_" and table code that end it: "po_no" for "po_no_k01".
QString column_stem(const QString& name);

namespace column {

Column text(const QString& name, int width);
Column number(const QString& name, int width, int decimals = 0);
Column integer(const QString& name);
Column date(const QString& name);
Column time(const QString& name);
Column flag(const QString& name);
Column memo(const QString& name);
Column currency(const QString& name);
Column binary_float(const QString& name, int decimals);

} // namespace column
} // namespace tw
