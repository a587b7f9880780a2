/*
 * Keeps one shared code table open in `pub_dec_tab` and copies one element's rows from it into a
 * cursor of their own, which has its columns even when no table is open.
 */
#include "core/decode_table.h"

#include "core/pub.h"
#include "core/table_access.h"

namespace tw {

const Layout& decode_table_layout()
{
    static const Layout layout{
        column::text("elenam_e06", 10), column::text("codesc_e08", 80), column::text("decode_e08", 10)};
    return layout;
}

void open_decode_table()
{
    pub.pub_dec_tab.close();
    const Path file = pub.pub_default_location / decode_table_name;
    pub.pub_dec_tab = file.is_file() ? open_tab(file) : Table();
}

Table decode_list(const QString& element, const QString& alias)
{
    const Table& codes = pub.pub_dec_tab;
    // A package may bring a table with other widths than ours.
    const auto column_for = [&](const QString& name) {
        // The delivered column's own definition keeps a wider description from being cut to our 80
        // characters; without a table, or without that column in it, ours stands in.
        const Column* delivered = codes ? find_column(codes.layout(), name) : nullptr;
        return delivered ? *delivered : *find_column(decode_table_layout(), name);
    };
    Table list = Table::cursor({column_for("codesc_e08"), column_for("decode_e08")}, alias);
    if (codes)
        list.append_from(codes, [&](const Fields& row) { return trim(row.text("elenam_e06")) == element; });
    list.add_tag({"codesc_e08"});
    list.set_order("codesc_e08");
    list.go_top();
    return list;
}

} // namespace tw
