#include "quotes/work_tables.h"

#include "core/temporary_names.h"
#include "platform/base/text.h"
#include "quotes/quote_layouts.h"

namespace tw {

namespace {

constexpr int cage_width = 5;
constexpr int part_number_width = 32;

Table build(const Path& file, const Layout& layout)
{
    return file.is_empty() ? work_table(layout) : Table::create(file, layout, session_name());
}

} // namespace

Table build_c93(const Path& file)
{
    static const Layout layout{
        column::text("cage_c93", cage_width),
        column::text("pn_c93", part_number_width),
        column::text("aprved_c93", 1),
    };
    return build(file, layout);
}

Table build_bd5_tab(const Path& file)
{
    static const Layout layout{
        column::text("ltitle_bd5", 60), // Title
        column::text("lin_no_bd5", 6),
        column::integer("reqqty_bd5"), // Requested: quantity, unit and days
        column::text("req_um_bd5", 2),
        column::integer("reqaro_bd5"),
        column::text("fawacd_bd5", 1),  // First-article waiver code
        column::text("shptol_bd5", 80), // Ship-to
        column::text("nsn_pn_bd5", 37),
        column::text("mrtype_bd5", 4),  // One of `line_types`
        column::text("altrid_bd5", 13), // Code of an alternate line
        column::integer("qtdqty_bd5"),  // Quoted: quantity, unit, price, extension and days
        column::text("qtd_um_bd5", 2),
        column::number("qtd_up_bd5", 15, 5),
        column::number("qtdext_bd5", 12, 2),
        column::integer("qtdaro_bd5"),
    };
    return build(file, layout);
}

Table build_bd7_tab(const Path& file)
{
    static const Layout layout{
        column::text("pbaifl_bd7", 1), // Price-break indicator
        column::integer("pbk_no_bd7"),
        column::text("ptitle_bd7", 80),
        column::integer("qty_lo_bd7"),
        column::integer("qty_hi_bd7"),
        column::number("pbk_up_bd7", 15, 5),
    };
    return build(file, layout);
}

Table build_cbb(const Path& file)
{
    static const Layout layout{
        column::integer("idncbb_cbb"),
        column::integer("idnj22_cbb"),  // The clause's id at the query service
        column::text("regtyp_cbb", 16), // Regulation
        column::text("cls_no_cbb", 32),
        column::text("title_cbb", 140),
        column::date("effdte_cbb"),
        column::integer("fib_no_cbb"), // Fill-in box: its number, how many there are, its text
        column::integer("fibcnt_cbb"),
        column::text("fildin_cbb", 240),
        column::flag("dfault_cbb"),
        column::flag("scltxt_cbb"), // The clause's text: shown, itself, its file
        column::text("clstxt_cbb", 240),
        column::text("clsfln_cbb", 240),
    };
    return build(file, layout);
}

Table build_cf6(const Path& file)
{
    static const Layout layout{
        column::integer("idncf6_cf6"), column::integer("idnsrc_cf6"),
        column::integer("prd_no_cf6"), // Production line
        column::text("prdesc_cf6", 80), column::text("lineno_cf6", 6), column::integer("qtylow_cf6"),
        column::integer("qty_hi_cf6"), column::number("up_cf6", 12, 4),
        column::integer("daro_cf6"), // Days after receipt of order
    };
    return build(file, layout);
}

Table build_bdz_tab(const Path& file)
{
    static const Layout layout{
        column::text("q4cage_bdz", cage_width),
        column::text("q4name_bdz", 40),
        column::text("q4desc_bdz", 80),
        column::flag("primef_bdz"),
        column::integer("idnk34_bdz"),
    };
    return build(file, layout);
}

void add_c93(const QString& cage, const QString& part_number, const QString& approval, Table& sources)
{
    // Compared as the columns would keep them, so that a value too long for its column is not listed twice.
    const QString kept_cage = pad_right(cage.left(cage_width), cage_width);
    const QString kept_part_number = pad_right(part_number.left(part_number_width), part_number_width);
    auto known = sources.find([&](const Fields& source) {
        return source.padded("cage_c93") == kept_cage && source.padded("pn_c93") == kept_part_number;
    });
    if (!known)
        sources.append({{"cage_c93", cage}, {"pn_c93", part_number}, {"aprved_c93", approval}});
    else if (trim_right(approval) == "A")
        known->set("aprved_c93", "A");
}

void qtb_tab_to_qb2_format(Table& lines)
{
    lines.add_columns(qb2_columns());
}

} // namespace tw
