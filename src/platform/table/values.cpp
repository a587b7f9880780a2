/*
 * Holds the column values of one write as a plain list in the order given, with names compared
 * without regard to case. A list made from entries may hold a name twice; `set` and `value` then
 * both go by the last one. `by_name` and `by_stem` fit the values to another table's layout.
 */
#include "platform/table/values.h"

#include "platform/base/text.h"

namespace tw {
namespace {

// The test keeps a reference to the name, which must outlive it.
auto named(const QString& name)
{
    return [&name](const Values::Entry& entry) {
        return entry.name.size() == name.size()
            && (entry.name == name || same_ignoring_case(entry.name, name));
    };
}

} // namespace

Values Values::from(std::vector<Entry> entries)
{
    Values values;
    values.entries_ = std::move(entries);
    return values;
}

Values& Values::set(const QString& name, Value value)
{
    // From the end, because the last of a name is the one that a write leaves behind.
    const auto entry = std::find_if(entries_.rbegin(), entries_.rend(), named(name));
    if (entry == entries_.rend())
        entries_.push_back({name, std::move(value)});
    else
        entry->value = std::move(value);
    return *this;
}

Values& Values::set(const Values& others)
{
    for (const auto& [name, value] : others)
        set(name, value);
    return *this;
}

Values& Values::remove(const QString& name)
{
    // The name may belong to one of the entries, which erasing moves or destroys during the
    // search.
    const QString own_copy = name;
    std::erase_if(entries_, named(own_copy));
    return *this;
}

bool Values::contains(const QString& name) const
{
    return std::ranges::any_of(entries_, named(name));
}

Value Values::value(const QString& name) const
{
    const auto entry = std::find_if(entries_.rbegin(), entries_.rend(), named(name));
    return entry == entries_.rend() ? Value() : entry->value;
}

Values Values::by_name(const Layout& layout) const
{
    Values kept;
    for (const Entry& entry : entries_) {
        if (find_column(layout, entry.name))
            kept.entries_.push_back(entry);
    }
    return kept;
}

Values Values::by_stem(const Layout& layout) const
{
    QHash<QString, QString> names_by_stem;
    // Goes backwards so that the first column of a stem is inserted last and wins. With po_no_k04
    // before po_no_k05, a value for po_no_k01 goes to po_no_k04.
    for (auto column = layout.rbegin(); column != layout.rend(); ++column)
        names_by_stem.insert(lower(column_stem(column->name)), column->name);

    Values renamed;
    for (const auto& [name, value] : entries_) {
        // Two values of one stem end up under one name, with the later value kept.
        if (const QString own = names_by_stem.value(lower(column_stem(name))); !own.isEmpty())
            renamed.set(own, value);
    }
    return renamed;
}

} // namespace tw
