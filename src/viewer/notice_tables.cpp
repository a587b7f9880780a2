/*
 * Opens the tables that make up a notice and finds the rows in them that belong to an item.
 * open_notice_tables checks each required table as it opens it, so that a failure is reported
 * before a page uses the tables. The item tables are linked by a transaction identity held under a
 * different column name in each. The lookup functions share rows_of_item, and for_each_item walks
 * the items for printing and export.
 */
#include "viewer/notice_tables.h"

#include "core/table_access.h"
#include "intake/notice_store.h"
#include "viewer/idpo_rules.h"

namespace tw {
namespace {

/// Through the tag where the table has a usable one, else by looking at every row.
std::vector<Row> rows_of_item(const Table& table, const QString& identity, const QString& tag, int trn_id)
{
    std::vector<Row> rows;
    if (!table)
        return rows;
    // Stays empty if the table lacks the tag or the lookup fails, and then all rows are looked
    // through.
    std::optional<Rows> candidates;
    if (table.has_tag(tag))
        tolerate([&] {
            // A tag on the identity itself takes the number as its key. Other tags, such as
            // "date", are searched by the item's key as a prefix, so that the rows come in that
            // tag's order.
            candidates =
                tag == identity ? table.with_key(tag, trn_id) : table.with_prefix(tag, item_key(trn_id));
        });
    for (const Row& row : candidates.value_or(table.rows())) {
        // Checked for every candidate, because the fallback brings rows of other items as well.
        if (row.integer(identity) == trn_id)
            rows.push_back(row);
    }
    return rows;
}

/// Reads what every page relies on, so that a foreign table is refused here and not halfway through.
void check_items(Table& items)
{
    items.integer("trn_id_a12");
    items.integer("item_no");
    items.flag("select");
    items.text("ref_no");
    // The text is dropped. The call is made to read the columns that the IDPO rules and the
    // quantity need.
    sol_row_to_solqty_string(items);
    if (items.has_tag("item"))
        items.set_order("item");
    items.go_top();
}

} // namespace

Result<NoticeTables> open_notice_tables(const Fields& notice, NoticeUse use)
{
    const Access access = Access::exclusive;
    const bool is_viewing = use == NoticeUse::viewing;
    const NoticeFiles files(notice);
    NoticeTables tables;
    const struct {
        Table& table;
        Path file;
        QString name;
        const char* identity;
    } required[] = {
        {tables.items, files.items, notice.text("sol_file"), "trn_id_a12"},
        {tables.history, files.history, notice.text("phs_file"), "trn_id_a13"},
        {tables.part_numbers, files.part_numbers, notice.text("mcr_file"), "trn_id_a15"},
        {tables.destinations, files.destinations, notice.text("dst_file"), "trn_id_a14"},
    };
    const auto unable = [](const Path& file) { return fail("Unable to open sol file %1", file); };
    for (const auto& each : required) {
        // Compares addresses to single out the history, which stays closed for quoting.
        if (!is_viewing && &each.table == &tables.history)
            continue;
        // Reading the identity column right after opening makes a table of another kind fail here.
        const auto open = [&] { (each.table = open_table(each.file, access)).integer(each.identity); };
        if (!each.file.is_file() || !tolerate(open))
            return unable(get_table_folder() / (each.name + ".dbf"));
    }
    if (!tolerate([&] { check_items(tables.items); }))
        return unable(files.items);
    // Only an absent document table is let pass; one that exists but cannot be opened fails the
    // whole notice.
    if (is_viewing && files.documents.is_file()
        && !tolerate([&] { tables.documents = open_table(files.documents, access); }))
        return unable(files.documents);
    if (!tolerate([&] { tables.product_ranges = open_or_build_a17(files.product_ranges, access); }))
        return unable(files.product_ranges);
    return tables;
}

std::vector<Row> history_of(const Table& history, int trn_id)
{
    return rows_of_item(history, "trn_id_a13", "date", trn_id);
}

std::vector<Row> destinations_of(const Table& destinations, int trn_id)
{
    return rows_of_item(destinations, "trn_id_a14", "delivery", trn_id);
}

std::vector<Row> part_numbers_of(const Table& part_numbers, int trn_id)
{
    return rows_of_item(part_numbers, "trn_id_a15", "mpn", trn_id);
}

std::vector<Row> documents_of(const Table& documents, int trn_id)
{
    return rows_of_item(documents, "trn_id_a16", "trn_id_a16", trn_id);
}

void for_each_item(const Table& items, ItemChoice choice, const std::function<void(const Row&)>& take)
{
    if (choice == ItemChoice::current) {
        // A negative place means there is no current row, and take is then not called.
        if (items.place() >= 0)
            take(items.row());
        return;
    }
    for (const Row& item : items.rows()) {
        // Comparing the flag with the choice serves both remaining cases: selected wants true,
        // not_selected wants false.
        if (choice == ItemChoice::all || item.flag("select") == (choice == ItemChoice::selected))
            take(item);
    }
}

QString text_of(const Fields& row, const QString& column)
{
    return row.optional(column).text();
}

} // namespace tw
