/*
 * Keeps the orders of a table's tags in memory. An order is built from all records when it is
 * first needed, and from then on follow updates it record by record. A tag whose own expression
 * fails loses its order and is marked with has_failed, so that build_unique does not try it again
 * before each write; a tag that has an order never has this mark. Faults of the files leave no
 * mark.
 */
#include "platform/table/indexes.h"

#include "platform/table/failures.h"
#include "platform/table/index_file.h"
#include "platform/table/table_data.h"

namespace tw {
namespace {

/// As opposed to a fault of the files, which says nothing against the tag.
bool is_fault_of_tag(const Error& error)
{
    // Rests on the order of ErrorNumber: whatever comes up to and including read_only counts as a
    // fault of the files.
    return error.number() > ErrorNumber::read_only;
}

bool are_same(const Tag& a, const Tag& b)
{
    // Functions are not compared, so a tag with one never equals another, and add builds it again.
    return !a.key_function && !b.key_function
        && std::tie(a.key, a.direction, a.unique, a.condition)
        == std::tie(b.key, b.direction, b.unique, b.condition);
}

} // namespace

Indexes::Indexes(TableData& table, const std::vector<Tag>& tags) : table_(table)
{
    indexes_[QString()];
    for (const Tag& tag : tags)
        indexes_.try_emplace(tag.name, Index{tag});
}

QStringList Indexes::names() const
{
    QStringList names;
    for (const auto& [name, index] : indexes_) {
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

const Tag* Indexes::find(const QString& name) const
{
    const auto found = indexes_.find(name);
    return found == indexes_.end() ? nullptr : &found->second.tag;
}

const Tag& Indexes::tag(const QString& name) const
{
    if (const Tag* found = find(name))
        return *found;
    throw Error(
        ErrorNumber::unknown_tag, fmt("Tag '%1' is not found in '%2'.", name, table_.records().name()));
}

const Indexes::Built& Indexes::built(const QString& name)
{
    Index& index = indexes_.at(tag(name).name);
    // Asking for an order by name tries again even when has_failed is set.
    if (!index.built) {
        index.built = build(index.tag);
        index.has_failed = false;
    }
    return *index.built;
}

std::unique_ptr<Indexes::Built> Indexes::build(const Tag& tag)
{
    try {
        const TagKey key(tag, table_);
        Order order = key.empty_order();
        order.reserve(table_.records().count());
        std::string bytes;
        for (int record = 1; record <= table_.records().count(); ++record) {
            const Standing standing = key.make(record, bytes);
            order.add(bytes, standing);
        }
        order.sort();
        return std::make_unique<Built>(Built{key, std::move(order)});
    } catch (const Error& error) {
        if (!is_fault_of_tag(error))
            throw;
        // The number stays the same, so is_fault_of_tag judges the new error as it did the old
        // one.
        throw Error(error.number(),
            fmt("Tag '%1' of '%2' cannot be used: %3", tag.name, table_.records().name(), error.message()));
    }
}

bool Indexes::try_to_build(Index& index)
{
    try {
        built(index.tag.name);
    } catch (const Error& error) {
        if (!is_fault_of_tag(error))
            throw;
        index.has_failed = true;
    }
    return !index.has_failed;
}

void Indexes::refuse_duplicate(const Tag& tag) const
{
    throw Error(ErrorNumber::duplicate_key,
        fmt("Uniqueness of tag '%1' is violated in '%2'.", tag.name, table_.records().name()));
}

bool Indexes::add(Tag tag)
{
    if (const Tag* present = find(tag.name); present && are_same(*present, tag))
        return false;
    // Built before the map is touched, so that a refused tag leaves an earlier one of its name as
    // it was.
    auto built = build(tag);
    if (tag.unique && built->order.has_equal_keys())
        refuse_duplicate(tag);
    Index& index = indexes_[tag.name];
    index = {std::move(tag), std::move(built)};
    return true;
}

void Indexes::drop_those_without_columns()
{
    std::erase_if(indexes_,
        [this](const auto& entry) { return !best_effort([&] { TagKey(entry.second.tag, table_); }); });
}

std::vector<TagToStore> Indexes::to_store()
{
    std::vector<TagToStore> tags;
    for (auto& [name, index] : indexes_) {
        // The results refer to the tag and order held in the map, so they are good only until that
        // order is dropped or the tag is replaced.
        if (!name.isEmpty() && !index.tag.key_function && try_to_build(index))
            tags.push_back({index.tag, index.built->order, index.built->key.is_nullable()});
    }
    return tags;
}

void Indexes::build_unique()
{
    for (auto& [name, index] : indexes_) {
        if (index.tag.unique && !index.built && !index.has_failed)
            try_to_build(index);
    }
}

void Indexes::follow(int record, bool is_checked)
{
    for (auto& [name, index] : indexes_) {
        if (!index.built)
            continue;
        Standing standing;
        try {
            standing = index.built->key.make(record, key_);
        } catch (const Error& error) {
            // The order no longer matches the record, so it is dropped. A fault of the tag does
            // not stop the write. One of the files does when the write is checked; otherwise the
            // order is built again at its next use.
            index.built.reset();
            index.has_failed = is_fault_of_tag(error);
            if (index.has_failed || !is_checked)
                continue;
            throw;
        }
        Order& order = index.built->order;
        // When this throws, this order already holds the new key, and so do the built ones before
        // it, while those after it still hold the old key.
        if (order.set(record, key_, standing) && is_checked && index.tag.unique && order.shares_key(record))
            refuse_duplicate(index.tag);
    }
}

void Indexes::truncate(int record_count)
{
    for (auto& [name, index] : indexes_) {
        // An order that is not built needs nothing, because build reads the records present at
        // that time.
        if (index.built)
            index.built->order.truncate(record_count);
    }
}

void Indexes::forget()
{
    for (auto& [name, index] : indexes_) {
        index.built.reset();
        // Clears the mark too, so that build_unique gives a failed tag another try.
        index.has_failed = false;
    }
}

} // namespace tw
