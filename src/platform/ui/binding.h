#pragma once

#include "platform/table/table.h"

#include <QStringList>

#include <functional>

namespace tw::ui {

/// Where a control's value is loaded from and stored to. What it refers to must outlive the control.
struct Binding {
    std::function<Value()> get;
    /// Empty for a value that is only shown.
    std::function<void(const Value&)> set;
    /// The longest text that the place holds; 0 for any.
    std::function<int()> width;
    /// What it refers to, such as a column, by which a page's rules can point at the control.
    QString name;

    Binding named(const QString& place) const;

    /// Reads as this when the place is empty.
    Binding or_default(Value value) const;
    /// Stores text without its leading and trailing blanks.
    Binding trimmed() const;
    /// A text as a check box's flag: ticked when it is `on`.
    Binding as_flag(const QString& on = "yes", const QString& off = "no") const;
    /// One of these values as an option group's number, from 1; any other reads as the first.
    Binding as_option(std::vector<Value> values) const;
    /// A text as a number, stored right-aligned in that many places.
    Binding as_number(int places = 0) const;
};

/// A column of the table's current row. It follows the variable, so the table may be opened or replaced
/// later; while it is closed or past its end, the value is blank.
Binding field(Table& table, const QString& column);
/// An entry of a set of values, for a page whose values are checked and then stored in one write.
/// The layout, when given, supplies the limit.
Binding field(Values& values, const QString& column, const Layout& layout = {});
/// A value that is worked out at each load.
Binding computed(std::function<Value()> get);

Binding variable(QString& text);
Binding variable(bool& flag);
Binding variable(int& number);
Binding variable(Decimal& number);
Binding variable(QDate& date);

} // namespace tw::ui
