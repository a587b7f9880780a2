/*
 * Ties a notice's row to the table files that belong to it, and builds, opens and erases those
 * tables. The row holds bare file names, which `NoticeFiles` turns into paths; two more names are
 * derived from that of the item table. Opening the items and purging both go through
 * `NoticeFiles`, so they agree on where a notice's files are. The notice table itself is shared
 * through `pub`, and `find_notice` searches it by its "ref" tag.
 */
#include "intake/notice_store.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "core/table_access.h"
#include "core/temporary_names.h"
#include "platform/base/clock.h"

namespace tw {
namespace {

Path table_file(const Path& folder, const QString& name)
{
    // A name that is not bare gives an empty path, which stands for "no such table" and is dropped
    // by `all`.
    return is_bare_name(name) ? folder / (name + ".dbf") : Path();
}

Table build_with_tag(const Path& file, const Layout& layout, const QString& tag)
{
    Table table = Table::create(file, layout);
    table.add_tag({tag});
    return table;
}

} // namespace

Path get_table_folder()
{
    const QString sub_folder = trim(getkey("table sub_directory"));
    note_started("get_table_folder");
    return (pub.pub_default_location / sub_folder).folder_text();
}

NoticeFiles::NoticeFiles(const Fields& notice, const Path& folder)
    : items(table_file(folder, notice.text("sol_file"))),
      history(table_file(folder, notice.text("phs_file"))),
      part_numbers(table_file(folder, notice.text("mcr_file"))),
      destinations(table_file(folder, notice.text("dst_file")))
{
    // The last two names are made from `sol_file`. Without a usable one they would shrink to a
    // lone "c" and "i", and point at files that are not this notice's.
    if (items.is_empty())
        return;
    documents = table_file(folder, ref_tab_to_a16nam(notice));
    product_ranges = table_file(folder, ref_tab_to_a17nam(notice));
}

std::vector<Path> NoticeFiles::all() const
{
    std::vector files{items, history, part_numbers, destinations, documents, product_ranges};
    std::erase_if(files, [](const Path& file) { return file.is_empty(); });
    return files;
}

// Swaps the first letter of the item table's name: "s106-192" gives "c106-192" here, and
// "i106-192" in `ref_tab_to_a17nam`.
QString ref_tab_to_a16nam(const Fields& notice)
{
    return 'c' + notice.text("sol_file").mid(1);
}

QString ref_tab_to_a17nam(const Fields& notice)
{
    return 'i' + notice.text("sol_file").mid(1);
}

QString item_key(int trn_id)
{
    return Decimal(trn_id).in_field(10);
}

std::optional<Row> find_notice(const QString& reference)
{
    return pub.pub_ref_tab.with_key("ref", reference).first();
}

std::optional<Decimal> sequence_number(const QString& reference)
{
    // The number is what stands before the first hyphen, so "106-192" gives 106. A reference
    // without a hyphen gives nothing, which callers can tell from a number of zero.
    const qsizetype hyphen = reference.indexOf('-');
    return hyphen < 0 ? std::nullopt : std::optional(Decimal::leading(reference.left(hyphen)));
}

const Layout& notice_layout()
{
    using namespace column;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Layout layout{text("ref_no", 20), date("ref_date"), integer("item_count"),
        text("our_ref", 20), text("sol_file", 12), text("phs_file", 12), text("mcr_file", 12),
        text("dst_file", 12), text("a16nam_cba", 12), text("a17nam_cba", 12)};
    return layout;
}

const Layout& a16_layout()
{
    using namespace column;
    static const Layout layout{text("ssdtyp_a16", 4), text("d_cage_a16", 5), text("dwg_no_a16", 32),
        date("docdte_a16"), text("ctdrev_a16", 3), date("revdte_a16"), text("doctyp_a16", 2),
        text("ty_no_a16", 32), text("titled_a16", 80), integer("trn_id_a16")};
    return layout;
}

const Layout& a17_layout()
{
    using namespace column;
    static const Layout layout{integer("prd_no_a17"), text("prdesc_a17", 80), integer("qtylow_a17"),
        integer("qty_hi_a17"), integer("trn_id_a17")};
    return layout;
}

Table notices(const Path& file)
{
    Table table = Table::create(file, notice_layout());
    // `show_newest_first` orders by the "date" tag and `find_notice` looks up by "ref", so neither
    // can be renamed here alone.
    table.add_tag({"date", "ref_date"});
    table.add_tag({"ref", "ref_no"});
    return table;
}

void add_sample_notice(Table& notices)
{
    notices.append({{"ref_no", "106-192"}, {"ref_date", today()}, {"sol_file", "s106-192"},
        {"phs_file", "p106-192"}, {"mcr_file", "m106-192"}, {"dst_file", "d106-192"}});
}

Table build_a16(const Path& file)
{
    return Table::create(file, a16_layout(), file.stem());
}

Table build_a17(const Path& file)
{
    return file.is_empty() ? work_table(a17_layout()) : Table::create(file, a17_layout(), file.stem());
}

void a16nam_to_tab(const QString& name, const Path& folder)
{
    build_with_tag(folder / (name + ".dbf"), a16_layout(), "trn_id_a16").close();
    note_started("a16nam_to_tab");
}

void a17nam_to_tab(const QString& name, const Path& folder)
{
    build_with_tag(folder / (name + ".dbf"), a17_layout(), "trn_id_a17").close();
    note_started("a17nam_to_tab");
}

Table open_or_build_a17(const Path& file, Access access)
{
    // The new file is closed again after it is built, so that a new and an old table are both
    // opened below with the caller's access.
    if (!file.exists())
        a17nam_to_tab(file.stem(), file.folder());
    Table table = open_table(file, access);
    note_started("open_or_build_a17");
    return table;
}

Result<Table> open_notice_items(const Fields& notice, Access access)
{
    const Path file = NoticeFiles(notice).items;
    // The message takes the name from the row, because `file` is empty when that name is not a
    // bare one.
    if (!file.is_file())
        return fail("Unable to open sol file %1", get_table_folder() / (notice.text("sol_file") + ".dbf"));

    Table items;
    const Completion opened = or_failure([&] {
        items = open_table(file, access);
        // A table without rows passes. Otherwise the current row must carry the notice's own
        // reference, or the file holds the items of another notice.
        if (!items.at_end() && items.text("ref_no") != notice.text("ref_no"))
            return fail("Notice %1, %2 not found. (2103)", notice.text("ref_no"), items.text("ref_no"));
        items.set_order("item");
        items.go_top();
        return started("open_notice_items");
    });
    return opened ? Result(items, opened) : opened;
}

void require_closed(const Path& table)
{
    // Exclusive access cannot be had while the table is open elsewhere. Only that failure is
    // passed on; a table that fails to open for another reason, such as a missing file, is not
    // held by anyone.
    const Attempt opening = tolerate([&] { Table::open(table, Access::exclusive); });
    if (!opening && opening.error->number() == ErrorNumber::file_in_use)
        throw *opening.error;
}

Completion purge_sol_notice(Table& notices)
{
    const QString reference = notices.text("ref_no");
    const Completion purged = or_failure([&] {
        const std::vector<Path> tables = NoticeFiles(notices).all();
        // Each table is tried before anything changes, so one that is in use stops the purge with
        // the notice still whole.
        std::ranges::for_each(tables, require_closed);
        // Marked before the files go: if erasing stops part way, some files are left without a
        // notice, and not a live notice without its files.
        notices.mark_deleted();
        std::ranges::for_each(tables, erase_table);
        return succeed("%1 has been purged from the database.", reference);
    });
    return on_full_disk(purged, fmt("%1 was not purged", trim(reference)));
}

} // namespace tw
