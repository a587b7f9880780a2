#pragma once

#include "platform/table/layout.h"

#include <vector>

namespace tw {

/// Values by column name, for one write: `{{"ref_no", reference}, {"item_count", 12}}`.
class Values {
public:
    struct Entry {
        QString name;
        Value value;
    };

    Values() = default;
    Values(std::initializer_list<Entry> entries) : entries_(entries) {}
    static Values from(std::vector<Entry> entries);

    /// Adds the value, or replaces the one of that name.
    Values& set(const QString& name, Value value);
    Values& set(const Values& others);
    Values& remove(const QString& name);
    bool contains(const QString& name) const;
    /// Null when there is none.
    Value value(const QString& name) const;

    /// Only those that the layout has a column for.
    Values by_name(const Layout& layout) const;
    /// Renamed to the layout's columns of the same stem ("po_no_k01" to "po_no_k04"); the rest left out.
    Values by_stem(const Layout& layout) const;

    bool is_empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace tw
