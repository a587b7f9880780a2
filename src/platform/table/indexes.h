#pragma once

#include "platform/table/tag_key.h"

#include <map>

namespace tw {

struct TagToStore;

/// A table's tags. The order of each is built when it is first used, and kept current from then on.
/// Names are in lower case, and the empty one is storage order.
class Indexes {
public:
    struct Built {
        TagKey key;
        Order order;
    };

    Indexes(TableData& table, const std::vector<Tag>& tags);

    QStringList names() const;
    /// Null when there is none.
    const Tag* find(const QString& name) const;
    /// These two throw when there is none, and `built` when it cannot be evaluated.
    const Tag& tag(const QString& name) const;
    const Built& built(const QString& name);

    /// Builds it at once, so that a faulty tag is refused. False when just that tag was there already.
    bool add(Tag tag);
    void drop_those_without_columns();
    /// Those that belong in the index file and can be evaluated.
    std::vector<TagToStore> to_store();

    /// Must come before a write that is to be checked.
    void build_unique();
    /// Follows a record that was changed or appended. When `is_checked`, a duplicate key throws, and the
    /// caller takes the change back.
    void follow(int record, bool is_checked);
    void truncate(int record_count);
    /// Leaves every order to be built anew.
    void forget();

private:
    struct Index {
        Tag tag;
        std::unique_ptr<Built> built;
        bool has_failed = false;
    };

    std::unique_ptr<Built> build(const Tag& tag);
    bool try_to_build(Index& index);
    [[noreturn]] void refuse_duplicate(const Tag& tag) const;

    TableData& table_;
    std::map<QString, Index> indexes_;
    std::string key_;
};

} // namespace tw
