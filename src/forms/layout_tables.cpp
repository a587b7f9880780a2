/*
 * Takes stored layout values apart into rows and turns changed rows back into text. A settings
 * view becomes ch2 rows, the current ch2 row becomes a ch3 table, ch3_retrofit merges that with a
 * standard, and ch3_to_prmrsz and prmrsz_grid_to_ss_value lead back to the value. The ch2 table
 * must stand on the same row when the entry is rebuilt, because the part number carried in the ch3
 * rows is compared with it.
 */
#include "forms/layout_tables.h"

#include "core/temporary_names.h"
#include "platform/base/text.h"

namespace tw {
namespace {

constexpr QChar stx(2);

Layout column_layout(const QString& code)
{
    return {column::integer(fmt("idn%1_%1", code)), column::integer("idnch2_" + code),
        column::text("colnam_" + code, 64), column::text("colsrc_" + code, 128),
        column::integer("colwid_" + code), column::integer("colseq_" + code),
        column::number("fntsiz_" + code, 7, 3)};
}

GridEntry::Column to_column(const Fields& row)
{
    return {row.text("colnam_ch3"), row.text("colsrc_ch3"), row.number("colwid_ch3").to_double(),
        row.integer("colseq_ch3"), row.number("fntsiz_ch3").to_double()};
}

std::vector<GridEntry::Column> to_columns(const Table& ch3)
{
    std::vector<GridEntry::Column> columns;
    for (const Row& row : ch3.rows())
        columns.push_back(to_column(row));
    return columns;
}

// The first row is enough, since columns_to_table gives each row of a table the same number. A
// table without rows yields 0, which no ch2 row built here has, as those count from 1.
int part_id_of(const Table& ch3)
{
    const auto first = ch3.rows().first();
    return first ? first->integer("idnch2_ch3") : 0;
}

} // namespace

Table build_ch2()
{
    return work_table({column::integer("idnch2_ch2"), column::integer("idnsrc_ch2"),
        column::text("fornam_ch2", 128), column::text("prmtyp_ch2", 32), column::text("prmnam_ch2", 128),
        column::memo("prmrsz_ch2"), column::memo("ss_val_ch2")});
}

Table build_ch3()
{
    return work_table(column_layout("ch3"));
}

Table columns_to_table(const GridEntry& entry, const QString& code, int part_id)
{
    Table table = work_table(column_layout(code));
    for (const GridEntry::Column& column : entry.columns) {
        table.append({{fmt("idn%1_%1", code), table.record_count() + 1}, {"idnch2_" + code, part_id},
            {"colnam_" + code, column.name}, {"colsrc_" + code, column.source},
            {"colwid_" + code, Decimal::from_double(column.width, 0).value_or(0)},
            {"colseq_" + code, column.order},
            {"fntsiz_" + code, Decimal::from_double(column.font_size, 3).value_or(0)}});
    }
    table.go_top();
    return table;
}

Table ssymbol_view_to_ch2_tab(const Table& view, const QString& id_field, const QString& key_field,
    const QString& memo_field, const QString& value_field)
{
    Table ch2 = build_ch2();
    for (const Row& setting : view.rows()) {
        const QString value = setting.text(setting.value(memo_field).is_empty() ? value_field : memo_field);
        if (!value.startsWith("form_resize,1.0,"))
            continue;
        const QString key = setting.text(key_field);
        bool is_form = true;
        // Splitting a copy leaves `value` whole for ss_val_ch2. The first part is the form's own,
        // and each later one is a grid entry whose name is its second field between QChar(1)
        // marks. Part numbers run on across all settings, so they are unique in the table.
        for (const QString& part : QString(value).replace(stx, ',').split(QChar(0), Qt::SkipEmptyParts)) {
            ch2.append({{"idnch2_ch2", ch2.record_count() + 1}, {"idnsrc_ch2", setting.value(id_field)},
                {"fornam_ch2", key}, {"prmtyp_ch2", is_form ? "form" : "grid"},
                {"prmnam_ch2", is_form ? key : part.section(QChar(1), 1, 1)}, {"prmrsz_ch2", part},
                {"ss_val_ch2", value}});
            is_form = false;
        }
    }
    ch2.go_top();
    return ch2;
}

Table ch2_row_to_ch3_tab(const Table& ch2)
{
    const auto entry = GridEntry::parse(ch2.text("prmrsz_ch2"));
    // An entry that does not parse, or that bears another name than its row, gives a table without
    // rows.
    const bool is_sound = entry && entry->name == ch2.text("prmnam_ch2");
    return columns_to_table(is_sound ? *entry : GridEntry(), "ch3", ch2.integer("idnch2_ch2"));
}

Table ch3_retrofit(const Table& ch3, const Table& standard)
{
    const std::vector<GridEntry::Column> users = to_columns(ch3);
    GridEntry retrofitted{.columns = to_columns(standard)};
    for (GridEntry::Column& column : retrofitted.columns) {
        if (const auto own = std::ranges::find(users, column.name, &GridEntry::Column::name);
            own != users.end()) {
            // Name and source come from the standard, while width, place and font size stay the
            // user's.
            column = {column.name, column.source, own->width, own->order, own->font_size};
        } else if (!users.empty() && column.font_size > 0) {
            // The user's first column stands for the font of the whole grid. A standard width of
            // 60 at size 9 becomes 80 at size 12. The width must be changed first, while the
            // column still has its old font size.
            column.width *= users.front().font_size / column.font_size;
            column.font_size = users.front().font_size;
        }
    }
    return columns_to_table(retrofitted, "ch3", part_id_of(ch3));
}

QString ch3_to_prmrsz(const Table& ch3, const Table& ch2)
{
    if (ch2.text("prmtyp_ch2") != "grid" || ch2.integer("idnch2_ch2") != part_id_of(ch3))
        return {};
    return GridEntry{ch2.text("prmnam_ch2"), to_columns(ch3)}.text();
}

QString prmrsz_grid_to_ss_value(QString value, QString new_entry, QString old_entry)
{
    // Entries in ch2 and ch3 have plain commas, but inside a stored value these are `stx`, so both
    // entries are converted before the search. An empty old entry must be caught, because
    // replacing an empty text would insert the new entry between all characters.
    return old_entry.isEmpty() ? value
                               : value.replace(old_entry.replace(',', stx), new_entry.replace(',', stx));
}

std::optional<Row> match_column(const Table& ch3, const GridEntry::Column& column)
{
    const auto has_name = [&](const Fields& row) { return row.text("colnam_ch3") == column.name; };
    const auto has_source = [&](const Fields& row) { return row.text("colsrc_ch3") == column.source; };
    const RowTest phases[] = {[&](const Fields& row) { return has_name(row) && has_source(row); }, has_source,
        has_name, [&](const Fields& row) { return row.integer("colseq_ch3") == column.order; }};
    // Each phase searches the whole table before the next begins, so a later row with the right
    // source wins over an earlier one that has only the right name.
    for (const RowTest& phase : phases) {
        if (const auto row = ch3.find(phase))
            return row;
    }
    return std::nullopt;
}

} // namespace tw
