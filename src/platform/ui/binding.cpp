/*
 * Builds the pairs of functions through which a control loads and stores its value. field,
 * variable and computed make a binding to a place, and members such as trimmed and as_flag wrap
 * one in a conversion, so they can be chained. A load runs the innermost function first and a
 * store the outermost conversion first. Bindings to tables, value sets and variables hold
 * references, not copies.
 */
#include "platform/ui/binding.h"

#include "platform/base/text.h"

namespace tw::ui {
namespace {

using Conversion = std::function<Value(const Value&)>;

// A missing conversion leaves that direction as it was, and a binding without set stays without
// one. The lambdas hold a copy of the inner binding, so a temporary may be wrapped.
Binding converted(const Binding& inner, Conversion on_load, Conversion on_store)
{
    Binding outer = inner;
    if (on_load)
        outer.get = [=] { return on_load(inner.get()); };
    if (on_store && inner.set)
        outer.set = [=](const Value& value) { inner.set(on_store(value)); };
    return outer;
}

int text_width(const Layout& layout, const QString& name)
{
    const Column* column = find_column(layout, name);
    return column && column->type == ColumnType::text ? column->width : 0;
}

template <typename T>
Binding bind_variable(T& place, T (Value::*read)() const)
{
    return {
        [&place] { return Value(place); }, [&place, read](const Value& value) { place = (value.*read)(); }};
}

} // namespace

Binding Binding::named(const QString& place) const
{
    Binding renamed = *this;
    renamed.name = place;
    return renamed;
}

// Works on loading only: the place stays empty until something is stored.
Binding Binding::or_default(Value value) const
{
    return converted(*this, [value](const Value& stored) { return stored.is_empty() ? value : stored; }, {});
}

Binding Binding::trimmed() const
{
    return converted(*this, {}, [](const Value& value) { return trim(value.text()); });
}

Binding Binding::as_flag(const QString& on, const QString& off) const
{
    return converted(
        *this, [on](const Value& stored) { return stored.text() == on; },
        [on, off](const Value& value) { return value.flag() ? on : off; });
}

Binding Binding::as_option(std::vector<Value> values) const
{
    const auto to_number = [values](const Value& stored) {
        const auto found = std::find(values.begin(), values.end(), stored);
        // Of A, B and C, a stored B reads as 2, and 2 stores B. A number below 1 stores the first
        // value; one beyond the list makes at() throw.
        return found == values.end() ? 1 : found - values.begin() + 1;
    };
    return converted(*this, to_number,
        [values](const Value& number) { return values.at(std::max(number.integer(), 1) - 1); });
}

Binding Binding::as_number(int places) const
{
    return converted(
        *this, [](const Value& stored) { return Decimal::leading(stored.text()); },
        [places](const Value& value) { return value.number().to_string().rightJustified(places); });
}

Binding field(Table& table, const QString& column)
{
    return {[&table, column] { return table ? table.value(column) : Value(); },
        [&table, column](const Value& value) {
            // With no current row the value is dropped without an error.
            if (table && !table.at_end())
                table.set(column, value);
        },
        [&table, column] { return table ? text_width(table.layout(), column) : 0; }, column};
}

Binding field(Values& values, const QString& column, const Layout& layout)
{
    return {[&values, column] { return values.value(column); },
        [&values, column](const Value& value) { values.set(column, value); },
        [width = text_width(layout, column)] { return width; }, column};
}

Binding computed(std::function<Value()> get)
{
    return {std::move(get)};
}

Binding variable(QString& text)
{
    return bind_variable(text, &Value::text);
}

Binding variable(bool& flag)
{
    return bind_variable(flag, &Value::flag);
}

Binding variable(int& number)
{
    return bind_variable(number, &Value::integer);
}

Binding variable(Decimal& number)
{
    return bind_variable(number, &Value::number);
}

Binding variable(QDate& date)
{
    return bind_variable(date, &Value::date);
}

} // namespace tw::ui
