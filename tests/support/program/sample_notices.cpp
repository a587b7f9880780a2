/*
 * Puts a notice into the store by either of two routes. `add_notice` writes the six tables
 * straight from the rows a test gives and then appends the notice's row. `import_sample_notice`
 * has a Python script make a package and sends it through the real import. The column lists below
 * are text that `layout_of` turns into layouts, and `write_table` makes each file from one.
 */
#include "support/program/sample_notices.h"

#include "core/pub.h"
#include "intake/notice_actions.h"
#include "intake/notice_store.h"
#include "platform/table/transaction.h"
#include "support/locations.h"
#include "support/testing.h"

namespace tw::test {
namespace {

/// From a text such as "ref_no:C(20) qty:I".
Layout layout_of(const QString& columns)
{
    Layout layout;
    // One blank parts two columns, and a second blank would give an empty piece. In "qty:I" the
    // name is what stands before the first colon, and the format is all that follows it.
    for (const QString& column : columns.split(' '))
        layout.push_back(Column::from_format(column.section(':', 0, 0), column.section(':', 1)).value());
    return layout;
}

// The literals are joined into one string, so each piece but the last must end in a blank; without
// it two columns would run together.
const char* const item_columns =
    "trn_id_a12:I ref_no:C(20) item_no:I select:L printed:L match_type:N(1) solicit_id:C(17) ype_no:C(14) "
    "close_date:D nsn:C(16) part_no:C(32) mfg_cage:C(5) mfg_name:C(40) vpn:C(32) desc:C(40) qty:I unit:C(2) "
    "agency:C(6) est_value:N(10,2) drawing:L setaside:C(20) buyer_code:C(5) buyer_name:C(30) buyer_phon:C(12) "
    "buyer_fax:C(12) acq:C(60) amc:C(40) clng_dry:C(1) cush_mat:C(2) cush_thk:C(1) int_cont:C(2) "
    "intcontqty:C(3) lvl_presv:C(1) opi:C(1) pack_code:C(1) pack_lvl:C(1) pres_mthd:C(2) presv_mat:C(2) "
    "unit_cont:C(2) wrap_mat:C(2) qup:C(3) mark_code:C(50) mark_acord:C(20) pkg_data:C(50) sol_text:M "
    "amcode_a12:C(2) homurl_a12:C(80) isudte_a12:D solfil_a12:C(20) pidtxt_a12:M techch_a12:M picode_a12:C(1)";
const char* const history_columns = "trn_id_a13:I date:D supplier:C(40) cage:C(5) quantity:N(9) unit:C(2) "
                                    "unit_price:N(12,3) per:C(2) agency:C(10) contract:C(17)";
const char* const part_number_columns =
    "trn_id_a15:I part_no:C(32) mcage:C(5) mfg_name:C(40) rncc_a15:C(1) rnvc_a15:C(1) aprved_a15:C(1)";
const char* const destination_columns = "trn_id_a14:I qty_dst:N(9) delivery:D add1_dst:C(80) itemno_dst:C(6)";

// The "niin" key takes eleven characters from the sixth on: "5305-01-234-5678" gives
// "01-234-5678".
const std::vector<Tag> item_tags{{"item", "item_no"}, {"pn", "part_no"}, {"niin", "SUBSTR(nsn,6,11)"},
    {"value", "est_value"}, {"agency_a12", "agency"}, {"select"}, {"qty"}, {"desc"}, {"nsn"}, {"unit"},
    {"close_date"}, {"vpn"}, {"solicit_id"}, {"drawing"}, {"ype_no"}, {"amcode_a12"}, {"setaside"}};

void write_table(
    const Path& file, const Layout& layout, const std::vector<Values>& rows, const std::vector<Tag>& tags)
{
    Table table = Table::create(file, layout);
    // All rows go in under one transaction, and the tags are added once it is committed, when the
    // rows are in place.
    Transaction transaction;
    for (const Values& row : rows)
        table.append(row);
    transaction.commit();
    for (const Tag& tag : tags)
        table.add_tag(tag);
}

} // namespace

Values write_notice_tables(const NoticeRows& notice, const Path& folder)
{
    std::vector<Values> items;
    for (const Values& given : notice.items) {
        // Counts from 1, as the list grows by one each time round. What the test gives is laid
        // over these values, so a second item with its own `trn_id_a12` of 50 still has item
        // number 2.
        const size_t number = items.size() + 1;
        items.push_back(
            Values{{"ref_no", notice.reference}, {"item_no", number}, {"trn_id_a12", number}}.set(given));
    }

    // File names use at most eleven characters of the reference, so notices in one folder must
    // differ within those. "101-1" gives s101-1.dbf for the items.
    const QString name = notice.reference.left(11);
    const auto file = [&](char letter) { return folder / (letter + name + ".dbf"); };
    write_table(file('s'), layout_of(item_columns), items, item_tags);
    // Sorts by item and then by date: item 1 on 9 March 2026 has nine blanks and "120260309" as
    // its key.
    write_table(
        file('p'), layout_of(history_columns), notice.history, {{"date", "STR(trn_id_a13,10)+DTOS(date)"}});
    write_table(file('m'), layout_of(part_number_columns), notice.part_numbers,
        {{"mpn", "STR(trn_id_a15,10)+part_no"}});
    write_table(file('d'), layout_of(destination_columns), notice.destinations,
        {{"delivery", "STR(trn_id_a14,10)+DTOS(delivery)"}});
    write_table(file('c'), a16_layout(), notice.documents, {{"trn_id_a16"}});
    write_table(file('i'), a17_layout(), notice.product_ranges, {{"trn_id_a17"}});
    // The row names four of the six tables, without folder or extension; those with the letters c
    // and i are not in it.
    return {{"ref_no", notice.reference}, {"ref_date", notice.date}, {"item_count", items.size()},
        {"sol_file", 's' + name}, {"phs_file", 'p' + name}, {"mcr_file", 'm' + name},
        {"dst_file", 'd' + name}};
}

Row add_notice(const NoticeRows& notice)
{
    // The tables are written before the append, as its argument, so the row never names files that
    // are still to be made.
    return pub.pub_ref_tab.append(write_notice_tables(notice, get_table_folder()));
}

void write_sample_package(const Path& file, int items, int sequence)
{
    // The source folder is passed first, and `pop` moves it from the arguments to the module path.
    // The sandbox module is then found there, and sees just the file and its options.
    python("import sys; sys.path.insert(0, sys.argv.pop(1)); import sandbox.samples.__main__",
        {source_folder().text(), file.resolved(), "--size", to_text(items), "--sequence", to_text(sequence)});
}

Row import_sample_notice(int items, int sequence)
{
    const Path package = pub.pub_default_location / "sample.twz";
    write_sample_package(package, items, sequence);
    if (const Completion imported = process_import_file(package); !imported)
        throw Error(ErrorNumber::internal, imported.text());
    // The notice is looked up by its reference, "101-417" for sequence 101, and made current
    // whatever row the import ended on.
    pub.pub_ref_tab.go_to(find_notice(fmt("%1-417", sequence)).value());
    return pub.pub_ref_tab.row();
}

} // namespace tw::test
