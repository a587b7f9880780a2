/*
 * Searches the items of all notices for a part number or stock number and leads from a result back
 * to its notice. query_items prepares the key, lets one Search look through each notice in turn,
 * and then indexes the gathered rows. Search collects its matches in a single work table as it
 * goes. open_found_item takes a row of that table and uses its reference and item number to open
 * the notice again.
 */
#include "viewer/item_query.h"

#include "core/pub.h"
#include "core/temporary_names.h"
#include "intake/notice_store.h"
#include "platform/base/code_page.h"
#include "viewer/stock_numbers.h"

namespace tw {
namespace {

// The nine digits of a NIIN with two hyphens, as in 00-123-4567.
constexpr int niin_length = 11;

Layout x01_layout()
{
    using namespace column;
    Layout layout{text("ref_no", 20), integer("item_no"), date("close_date"), text("solicit_id", 21),
        text("ype_no", 14), text("part_no", 32), text("mfg_cage", 5), text("nsn", 16), integer("qty"),
        text("unit", 2), text("agency", 6), text("desc", 40), text("vpn", 32), integer("trn_id_a12")};
    // Each column must accept null, because add copies null for a value that the item table cannot
    // give.
    for (Column& each : layout)
        each = each.or_null();
    return layout;
}

/// Compares the bytes of a record as they lie there, since a query reads every row of every notice.
class PartNumberStart {
public:
    // Both spellings of the key are converted once here, so that begins converts nothing per
    // record. The key must arrive in upper case, as query_items passes it.
    explicit PartNumberStart(const QString& key) : upper_(to_code_page(key)), lower_(to_code_page(lower(key)))
    {
    }

    bool begins(QByteArrayView text) const
    {
        while (text.startsWith(' '))
            text = text.sliced(1);
        for (qsizetype at = 0; at < upper_.size(); ++at) {
            // The length is tested before the byte is read, and a field shorter than the key is no
            // match. The key "AB1" fits "  ab12" but not "AB".
            if (at == text.size() || (text[at] != upper_[at] && text[at] != lower_[at]))
                return false;
        }
        return true;
    }

private:
    QByteArray upper_, lower_;
};

class Search {
public:
    // Only the last 11 characters are kept: 5305-00-123-4567 leaves 00-123-4567, so an item with
    // the same NIIN under another supply class is found too.
    Search(QueryKey kind, const QString& key)
        : kind_(kind), start_(key), niin_(to_code_page(string_to_nsn(key).right(niin_length)))
    {
    }

    // The item table goes first, because the part-number pass leaves out the items that add has
    // already noted.
    void look_in(const NoticeFiles& files)
    {
        const Table items = Table::open(files.items);
        const ColumnKey compared = items.column(kind_ == QueryKey::nsn ? "nsn" : "vpn");
        for (const Row& item : items.rows()) {
            if (kind_ == QueryKey::nsn ? item.bytes(compared).trimmed().endsWith(niin_)
                                       : start_.begins(item.bytes(compared)))
                add(item);
        }
        if (kind_ == QueryKey::part_number)
            look_in_part_numbers(Table::open(files.part_numbers), items);
    }

    Table found = work_table(x01_layout());

private:
    void look_in_part_numbers(const Table& parts, const Table& items)
    {
        // A set, since several manufacturers' numbers of one item may match and the item is wanted
        // once.
        QSet<int> wanted;
        const ColumnKey part_no = parts.column("part_no");
        for (const Row& part : parts.rows()) {
            if (start_.begins(part.bytes(part_no)) && !identities_.contains(part.integer("trn_id_a15")))
                wanted << part.integer("trn_id_a15");
        }
        if (wanted.isEmpty())
            return;
        const ColumnKey identity = items.column("trn_id_a12");
        for (const Row& item : items.rows()) {
            // remove is true only the first time an identity is met, so the test also crosses the
            // item off.
            if (wanted.remove(item.integer(identity)))
                add(item);
        }
    }

    void add(const Fields& item)
    {
        Values values;
        for (const Column& column : found.layout())
            values.set(column.name, item.optional(column.name));
        found.append(values);
        identities_ << item.integer("trn_id_a12");
    }

    QueryKey kind_;
    PartNumberStart start_;
    QByteArray niin_;
    QSet<int> identities_;
};

// The identity column gets no tag; it serves only to tell items apart. The rows start out in
// reference order.
void new_x01(Table& found)
{
    for (const Column& column : found.layout()) {
        if (column.name != "trn_id_a12")
            found.add_tag({column.name});
    }
    found.set_order("ref_no");
    found.go_top();
}

} // namespace

Result<Table> query_items(QueryKey kind, const QString& typed)
{
    const QString key = upper(trim(typed));
    // An empty key has to stop here, since every field begins and ends with nothing and each item
    // would match.
    if (key.isEmpty())
        return fail("Please enter the %1 you want to query.", kind == QueryKey::nsn ? "NSN" : "part number");

    Search search(kind, key);
    const Path folder = get_table_folder();
    for (const Row& notice : pub.pub_ref_tab.rows())
        tolerate([&] { search.look_in(NoticeFiles(notice, folder)); });
    new_x01(search.found);
    // Finding nothing is still a success, with a count of 0.
    return {search.found, succeed("%1 solicitations found for %2", search.found.count(), key)};
}

Result<NoticeTables> open_found_item(const Fields& found)
{
    const QString reference = trim(found.text("ref_no"));
    const int number = found.integer("item_no");
    const auto notice = find_notice(reference);
    if (!notice)
        return fail("Unable to find solicitation file %1", reference);
    // The notice becomes current before its tables are opened, and stays so if opening them or
    // finding the item fails.
    pub.pub_ref_tab.go_to(*notice);

    Result<NoticeTables> tables = open_notice_tables(*notice);
    if (tables
        && !tables->items.locate([&](const Fields& item) { return item.integer("item_no") == number; }))
        return fail("Unable to locate item %1 in solicitation file %2", number, reference);
    return tables;
}

} // namespace tw
