#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// A notice is one row of the notice table, `pub.pub_ref_tab`, and six tables of its own in the table folder.
// Their columns end in a code: a12 items, a13 procurement history, a14 destinations, a15 part numbers,
// a16 document references, a17 product ranges. `trn_id_<code>` joins each row to its item.
namespace tw {

/// Where the notices' own tables lie. Its text ends in a separator.
Path get_table_folder();

/// The six table files of one notice, whether or not they exist.
struct NoticeFiles {
    /// For a row of the notice table, or of a package's new-notice table. A table that the row does not
    /// name, or whose name would leave the folder, has the empty path.
    explicit NoticeFiles(const Fields& notice, const Path& folder = get_table_folder());

    Path items;
    Path history;
    Path part_numbers;
    Path destinations;
    Path documents;
    Path product_ranges;

    /// Those that are not empty, in the order above.
    std::vector<Path> all() const;
};

/// The base names of the document-reference and product-range tables: "c106-192" and "i106-192" for the
/// item table "s106-192".
QString ref_tab_to_a16nam(const Fields& notice);
QString ref_tab_to_a17nam(const Fields& notice);

/// The text with which an item's keys begin in the history, destination and part-number tables.
QString item_key(int trn_id);

/// The notice of that reference. The notice table's current row stays.
std::optional<Row> find_notice(const QString& reference);

/// The number before the first "-" of a reference; nothing when it has no "-".
std::optional<Decimal> sequence_number(const QString& reference);

// Builders. Each replaces any table of its name with an empty one.

const Layout& notice_layout();
const Layout& a16_layout();
const Layout& a17_layout();

/// The notice table with its tags `date` and `ref`, open exclusively.
Table notices(const Path& file);
/// Adds one sample row to a notice table.
void add_sample_notice(Table& notices);

/// Open exclusively under the file's base name, without a tag. No file means one in the temp folder.
Table build_a16(const Path& file);
Table build_a17(const Path& file = {});
/// With the tag on the item identity, and closed again.
void a16nam_to_tab(const QString& name, const Path& folder = get_table_folder());
void a17nam_to_tab(const QString& name, const Path& folder = get_table_folder());
/// Builds the product-range table, with its tag, when the file is missing.
Table open_or_build_a17(const Path& file, Access access);

/// The notice's item table in the order of its tag `item`, on its first row. Fails when the table is missing
/// or unreadable, or belongs to another notice.
Result<Table> open_notice_items(const Fields& notice, Access access = Access::shared);

/// Throws when the table is open, here or in another process. One that is missing or damaged is not.
void require_closed(const Path& table);

/// Marks the current notice deleted and erases its tables. When one of them is in use, nothing changes.
Completion purge_sol_notice(Table& notices);

} // namespace tw
