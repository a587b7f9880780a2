#pragma once

#include "platform/base/error.h"
#include "platform/table/records.h"

namespace tw {

/// The next content of a record. A value that is refused throws here, before the table is touched.
class Draft {
public:
    /// Begins as that record; blank when there is none.
    explicit Draft(Records& table, int record = 0);

    void set(const Field& field, const Value& value);
    void set(const Values& values);
    void set_deleted(bool is_deleted) { bytes_[0] = is_deleted ? deleted_mark : live_mark; }
    /// Byte for byte where the fields are alike. A null becomes a blank where none is allowed.
    void copy(const Field& field, Records& source, int record, const Field& from);

    /// The memo fields still point where they did.
    std::string& bytes() { return bytes_; }
    const std::vector<std::pair<const Field*, QByteArray>>& memos() const { return memos_; }

private:
    [[noreturn]] void refuse(ErrorNumber number, const char* reason, const Field& field) const;

    const Records& table_;
    std::string bytes_;
    std::vector<std::pair<const Field*, QByteArray>> memos_;
};

/// A field, and the field of another table that fills it.
struct FieldPair {
    const Field* to;
    const Field* from;
};

std::vector<FieldPair> pair_by_name(const Schema& target, const Schema& source);

} // namespace tw
