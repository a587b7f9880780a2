#include "core/date_utilities.h"
#include "core/temporary_names.h"
#include "viewer/print_records.h"

namespace tw {
namespace {

constexpr size_t most_awards = 4;
constexpr int line_width = 94;

/// Each column with the item's column that fills it.
const std::vector<std::pair<Column, const char*>>& item_columns()
{
    using namespace column;
    static const std::vector<std::pair<Column, const char*>> all{{integer("trn_id_a04"), "trn_id_a12"},
        {text("ref_no_a04", 20), "ref_no"}, {integer("itemno_a04"), "item_no"},
        {date("closes_a04"), "close_date"}, {text("pr_num_a04", 14), "ype_no"},
        {text("mfscm_a04", 6), "mfg_cage"}, {text("mpn_a04", 32), "part_no"}, {text("nsn_a04", 16), "nsn"},
        {text("agency_a04", 6), "agency"}, {text("desc_a04", 40), "desc"}, {text("vpn_a04", 32), ""},
        {number("estval_a04", 20, 2), "est_value"}};
    return all;
}

QString cell(const Fields& row, const char* column, int width)
{
    return pad_right(trim(text_of(row, column)), width);
}

QString quantity(const Fields& row, const char* column)
{
    return row.number(column).in_field(7) + '/' + cell(row, "unit", 2);
}

QStringList lines_of(const Fields& item, const NoticeTables& notice)
{
    const QString code = cell(item, "picode_a12", 1);
    const QString inspection = fmt("PIC %1:%2", code, pic_to_desc(code).left(15));
    // An item number of five digits or more gives up the "#", so that every line keeps its width.
    QStringList lines{
        fmt("%1 %2 %3 %4", cell(item, "nsn", 16), cell(item, "desc", 49), pad_right(inspection, 20),
            fmt("# %1", item.integer("item_no")).rightJustified(6).right(6)),
        fmt("%1 %2 %3 %4 %5 %6 %7", cell(item, "ype_no", 14), quantity(item, "qty"),
            dtoc_mm_dd_yy(item.optional("close_date").date()), cell(item, "agency", 6),
            cell(item, "solicit_id", 16), cell(item, "buyer_code", 5), cell(item, "buyer_name", 30)),
    };
    const int trn_id = item.integer("trn_id_a12");
    for (const Row& part : part_numbers_of(notice.part_numbers, trn_id)) {
        lines << fmt("Source  %1 %2 P/N:%3 RNCC %4", cell(part, "mcage", 5), cell(part, "mfg_name", 36),
            cell(part, "part_no", 32), cell(part, "rncc_a15", 1));
    }
    lines << "   Procurement History:";
    const std::vector<Row> awards = history_of(notice.history, trn_id);
    for (const Row& award : std::span(awards).first(std::min(awards.size(), most_awards))) {
        lines << fmt("     %1 %2 %3 %4 %5 %6", cell(award, "cage", 5), cell(award, "supplier", 33),
            dtoc_mm_dd_yy(award.date("date")), quantity(award, "quantity"),
            award.number("unit_price").in_field(12, 3), cell(award, "contract", 16));
    }
    return lines << QString(line_width, '=');
}

} // namespace

Table sol_to_a04_tab(const NoticeTables& notice, ItemChoice choice)
{
    Layout layout;
    // Every line has its item and its number.
    for (const auto& [column, source] : item_columns())
        layout.push_back(column.name == "trn_id_a04" ? column : column.or_null());
    Table table =
        work_table(layout + Layout{column::integer("itmseq_a04"), column::text("r_line_a04", 100).or_null()});

    for_each_item(notice.items, choice, [&](const Row& item) {
        Values values;
        for (const auto& [column, source] : item_columns()) {
            const Value value = item.optional(source);
            values.set(column.name, column.type == ColumnType::text ? trim(value.text()) : value);
        }
        int number = 0;
        for (const QString& line : lines_of(item, notice))
            table.append(values.set({{"itmseq_a04", ++number}, {"r_line_a04", line}}));
    });
    table.go_top();
    note_started("sol_to_a04_tab");
    return table;
}

} // namespace tw
