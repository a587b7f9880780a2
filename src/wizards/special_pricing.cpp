/*
 * Builds, checks and stores the prices for contract lines and quantity ranges. The contract's own
 * tables and the tables saved with an earlier quote are combined into two work tables, which the
 * user then edits. The checks run over the lines first and then over the breaks, and leave the
 * cursor on the first row that fails. For saving, values() turns the work tables into plain quote
 * columns and two table texts, which the constructor can read back as the earlier quote.
 * Consolidation replaces the production lines by a single one and is remembered as a setting.
 */
#include "wizards/special_pricing.h"

#include "core/key_store.h"
#include "core/temporary_names.h"
#include "core/value_utilities.h"
#include "quotes/contract_lines.h"
#include "quotes/table_text.h"
#include "wizards/entry_rules.h"

namespace tw {
namespace {

using column::integer;
using column::number;
using column::text;

const QString consolidation_setting = "twx_client_quot_consolidate_clins";
const QString consolidated_clin = "All";

// The layouts share column stems, and by_stem() relies on that to carry values between tables, for
// example qtdqty_bd6 to qtdqty_bd9. A column renamed in one layout must be renamed in its partner.
const Layout bd6_layout{text("ltitle_bd6", 60), text("lin_no_bd6", 6), integer("reqqty_bd6"),
    text("req_um_bd6", 2), integer("reqaro_bd6"), text("fawacd_bd6", 1), text("shptol_bd6", 80),
    text("nsn_pn_bd6", 37), text("mrtype_bd6", 4), text("altrid_bd6", 13), integer("qtdqty_bd6"),
    integer("qtdaro_bd6"), text("qtd_um_bd6", 2), integer("seq_no_bd6"), number("qtd_up_bd6", 15, 5),
    number("qtdext_bd6", 13, 2)};
const Layout bd8_layout{integer("pbk_no_bd8"), text("ptitle_bd8", 80), integer("qty_lo_bd8"),
    integer("qty_hi_bd8"), integer("qtyqlo_bd8"), integer("qtyqhi_bd8"), number("pbk_up_bd8", 15, 5)};
const Layout bd9_layout{text("lin_no_bd9", 6), text("mrtype_bd9", 4), text("altrid_bd9", 13),
    text("fawacd_bd9", 1), integer("qtdqty_bd9"), integer("qtdaro_bd9"), text("qtd_um_bd9", 2),
    number("qtd_up_bd9", 15, 5)};
const Layout bda_layout{
    integer("pbk_no_bda"), integer("qtyqlo_bda"), integer("qtyqhi_bda"), number("pbk_up_bda", 15, 5)};

const char* const bd6_tags[] = {"lin_no_bd6", "ltitle_bd6", "reqqty_bd6", "req_um_bd6", "reqaro_bd6",
    "qtdqty_bd6", "qtd_um_bd6", "qtd_up_bd6", "qtdext_bd6", "qtdaro_bd6", "shptol_bd6", "seq_no_bd6"};

/// A text that cannot be read gives no rows.
Table read_prior(const QString& table_text, const Layout& layout)
{
    Table prior = Table::cursor(layout);
    if (!is_blank(table_text))
        std::ignore = xml_string_to_table(table_text, prior);
    return prior;
}

// The type column is a parameter because the same test serves contract lines, quote lines and
// saved lines.
bool is_part(const Fields& line, const char* type_column)
{
    return line_types.find(trim(line.text(type_column))) == LineType::production;
}

bool is_first_article(const Fields& line)
{
    const QString code = line.text("altrid_bd6");
    return !SpecialPricing::is_production(line)
        && (code.startsWith("S00000052") || code.startsWith("S00000053"));
}

std::vector<Row> sorted_rows(const Table& table, const auto& key)
{
    std::vector<Row> rows;
    for (const Row row : table.rows())
        rows.push_back(row);
    // A stable sort keeps rows with equal keys in the order of the table.
    std::ranges::stable_sort(rows, {}, key);
    return rows;
}

/// The production lines as one: the last of them, with the quantity of all.
std::optional<Values> consolidated_line(const std::vector<Row>& board_lines)
{
    std::optional<Values> all;
    Decimal quantity;
    for (const Row& line : board_lines) {
        if (!is_part(line, "mrtype_bd5"))
            continue;
        quantity += line.number("reqqty_bd5");
        // The values are taken afresh at each production line, with the running total: quantities
        // of 10 and 25 leave the second line with 35. Without a production line the result stays
        // empty.
        all = line.values().set({{"lin_no_bd5", consolidated_clin}, {"reqqty_bd5", quantity}});
    }
    return all;
}

Values line_to_quote(const Values& board_line, int sequence)
{
    // The quoted quantity and unit start out as those required, while the price starts at zero and
    // so counts as not entered.
    return board_line.by_stem(bd6_layout)
        .set({{"qtdqty_bd6", board_line.value("reqqty_bd5")}, {"qtd_um_bd6", board_line.value("req_um_bd5")},
            {"seq_no_bd6", sequence}, {"qtd_up_bd6", 0}, {"qtdext_bd6", 0}});
}

/// The quote line has room for a smaller price than a contract line has.
Decimal quotable_price(const Fields& line)
{
    // The price is cut to four decimals as text and read back; a text that typed_price turns down
    // counts as 0.
    return typed_price(line.number("qtd_up_bd6").to_string(4)).value_or(0);
}

} // namespace

SpecialPricing::SpecialPricing(const QuoteWork& work)
    : bd5_tab_(work.bd5_tab),
      bd7_tab_(work.bd7_tab),
      bd9_tab_prior_(read_prior(work.qb2_tab.text("bd9tab_bcy"), bd9_layout)),
      bda_tab_prior_(read_prior(work.qb2_tab.text("bdatab_bcy"), bda_layout)),
      fat_quantity_(work.qb2_tab.integer("fatqty_qb2")),
      consolidate_clins_flag_(string_to_flag(get_ss_value_ss_tid(consolidation_setting)))
{
    // The waiver is presumed when a first article quantity exists but no saved line other than
    // production has a price. With no saved lines at all it therefore starts switched on.
    fat_waiver = fat_quantity_ != 0 && !bd9_tab_prior_.find([](const Fields& line) {
        return !is_part(line, "mrtype_bd9") && !line.number("qtd_up_bd9").is_zero();
    });
}

// Builds only what isn't there yet, so coming back keeps the user's entries.
void SpecialPricing::begin()
{
    if (!bd6_tab)
        build_lines();
    if (!bd8_tab)
        build_breaks();
}

void SpecialPricing::consolidate(bool consolidated)
{
    putkey(consolidation_setting, logical_to_char_tf(consolidated));
    consolidate_clins_flag_ = consolidated;
    // The lines are made anew from the contract and the earlier quote, so prices typed since then
    // are dropped. The breaks are left as they are.
    build_lines();
}

void SpecialPricing::build_lines()
{
    const auto board_lines = sorted_rows(bd5_tab_, [](const Row& line) { return line.text("lin_no_bd5"); });
    bd6_tab = work_table(bd6_layout);
    // The sequence numbers put the production lines first.
    for (int position = 1; const Row& line : board_lines) {
        // If the first and third of three lines are production, they get 1 and 3 and the second
        // gets 1002, so the order becomes first, third, second. When consolidating, production
        // lines are passed over without using up a position, and the second gets 1001.
        if (!is_part(line, "mrtype_bd5"))
            bd6_tab.append(line_to_quote(line.values(), 1000 + position++));
        else if (!consolidate_clins_flag_)
            bd6_tab.append(line_to_quote(line.values(), position++));
    }
    // Sequence 0 puts the consolidated line ahead of all others.
    if (const auto all = consolidate_clins_flag_ ? consolidated_line(board_lines) : std::nullopt)
        bd6_tab.append(line_to_quote(*all, 0));

    // The earlier prices have to be in place before the extensions are worked out from them.
    for (Row line : bd6_tab.rows())
        preset_line(line);
    extend_lines();
    for (const char* tag : bd6_tags)
        bd6_tab.add_tag({tag});
    bd6_tab.set_order("seq_no_bd6");
    bd6_tab.go_top();
}

void SpecialPricing::preset_line(Row& line) const
{
    const auto is_same_clin = [&](const Fields& prior) {
        return trim(prior.text("lin_no_bd9")) == trim(line.text("lin_no_bd6"));
    };
    // The consolidated line takes its terms from the first saved production line, whatever its
    // CLIN. The other way round there is no such match: a saved "All" line presets none of the
    // separate lines, whose CLINs differ from it.
    const bool stands_for_all = consolidate_clins_flag_ && is_production(line);
    const auto prior = bd9_tab_prior_.find([&](const Fields& saved) {
        return stands_for_all ? is_part(saved, "mrtype_bd9") : is_same_clin(saved);
    });
    if (!prior)
        return;
    for (const char* stem : {"qtdaro", "qtd_um", "qtd_up", "fawacd"})
        line.set(fmt("%1_bd6", stem), prior->value(fmt("%1_bd9", stem)));
    // One line's quantity must not pass for that of all lines.
    if (is_same_clin(*prior))
        line.set("qtdqty_bd6", prior->value("qtdqty_bd9"));
}

void SpecialPricing::build_breaks()
{
    bd8_tab = work_table(bd8_layout);
    for (const Row& range : sorted_rows(bd7_tab_, [](const Row& row) { return row.integer("pbk_no_bd7"); })) {
        // The price that comes with the range is removed, so that only a price from the earlier
        // quote can appear as the quoted one.
        Values values = range.values().by_stem(bd8_layout).remove("pbk_up_bd8");
        const auto prior = bda_tab_prior_.find(
            [&](const Fields& saved) { return saved.integer("pbk_no_bda") == range.integer("pbk_no_bd7"); });
        bd8_tab.append(prior ? values.set(prior->values().by_stem(bd8_layout)) : values);
    }
    bd8_tab.go_top();
}

bool SpecialPricing::is_production(const Fields& line)
{
    return is_part(line, "mrtype_bd6");
}

void SpecialPricing::extend_lines()
{
    for (Row line : bd6_tab.rows()) {
        // For example, 35 at 1.23456 gives 43.2096, stored as 43.21. A product too large for the
        // column is replaced by an empty amount rather than stored.
        const Decimal extension = (line.number("qtdqty_bd6") * line.number("qtd_up_bd6")).rounded(2);
        line.set("qtdext_bd6", extension.fits(13, 2) ? extension : Decimal());
    }
}

bool SpecialPricing::has_production_price() const
{
    return bd6_tab
        .find([](const Fields& line) { return is_production(line) && line.number("qtd_up_bd6") != 0; })
        .has_value();
}

void SpecialPricing::continue_break()
{
    // The first range has none before it to continue from, and a low quantity already entered is
    // kept.
    if (bd8_tab.place() < 1 || bd8_tab.integer("qtyqlo_bd8") != 0)
        return;
    const Decimal end_of_previous = bd8_tab.row_at(bd8_tab.place() - 1).number("qtyqhi_bd8");
    // If the previous range ends at 99, this one starts at 100. A previous range without an end
    // gives nothing to go by.
    if (!end_of_previous.is_zero())
        bd8_tab.set("qtyqlo_bd8", end_of_previous + 1);
}

void SpecialPricing::drop_unused_break()
{
    // This takes back the low quantity that continue_break() fills in when the user merely passes
    // through a range.
    if (!bd8_tab.at_end() && bd8_tab.integer("qtyqhi_bd8") == 0 && bd8_tab.number("pbk_up_bd8").is_zero())
        bd8_tab.set("qtyqlo_bd8", 0);
}

Completion SpecialPricing::check(bool must_match_quantities)
{
    const Completion lines = check_lines(must_match_quantities);
    const Completion checked = lines ? check_breaks() : lines;
    // True only when the lines passed and the breaks did not, which is how the page knows which
    // grid to focus.
    break_failed_ = lines && !checked;
    return checked;
}

Completion SpecialPricing::check_lines(bool must_match_quantities)
{
    for (const Row line : bd6_tab.rows()) {
        if (!may_be_priced(line))
            continue;
        const int quoted = line.integer("qtdqty_bd6");
        const int required = line.integer("reqqty_bd6");
        const Decimal price = line.number("qtd_up_bd6");
        // The rules are listed in the order in which the user should meet them. The price must
        // survive quotable_price() unchanged to four decimals. Quoting 10 where 35 are required
        // fails only if the quantities must match.
        const Completion checked = first_failure({
            {quoted <= 0, "Enter quantity being quoted"},
            {price <= 0.00001_dec || quotable_price(line) != price.rounded(4), "Enter the unit price"},
            {quoted != required && must_match_quantities,
                fmt("The quantity being quoted (%1) must be %2 for a bid without exception", quoted,
                    required)},
        });
        if (checked)
            continue;
        // Moving the cursor here lets the page focus the grid right on the failing line.
        bd6_tab.go_to(line);
        return consolidate_clins_flag_ && is_production(line)
            ? fail("%1 for consolidated production parts.", checked.text())
            : fail("%1 for CLIN %2.", checked.text(), trim(line.text("lin_no_bd6")));
    }
    return succeed("");
}

Completion SpecialPricing::check_breaks()
{
    struct Break {
        QString title;
        int low = 0, high = 0;
        Decimal price;
    };
    const auto shown = [](const Decimal& price) { return numeric_comma(price, {}, 5); };

    Break prior;
    std::optional<QString> first_empty;
    for (Row row : bd8_tab.rows()) {
        const Break next{trim(row.text("ptitle_bd8")), row.integer("qtyqlo_bd8"), row.integer("qtyqhi_bd8"),
            row.number("pbk_up_bd8")};
        const auto& [title, low, high, price] = next;
        // The range the cursor is still on has not been through drop_unused_break(), so a lone low
        // quantity is cleared here as well.
        if (low > 0 && high == 0 && price.is_zero()) {
            row.set("qtyqlo_bd8", 0);
            continue;
        }
        // The first two rules overlap, and their order separates a high quantity that is too small
        // from one that is missing. After 1 to 99 at 5.00, a range of 100 to 499 at 4.50 passes;
        // starting it at 99 fails, and so does a price of 5.00, since prices must fall from range
        // to range.
        const Completion checked = first_failure({
            {low > high && high != 0, fmt("The low quantity %1 exceeds the high quantity %2.", low, high)},
            {low > high, fmt("The high quantity is missing for %1.", title)},
            {low > 0 && price.is_zero(), fmt("Unit Price is missing for %1.", title)},
            {low == 0 && high != 0, fmt("The low quantity is missing for %1.", title)},
            {low != 0 && first_empty, fmt("Price break is missing for %1.", first_empty.value_or(""))},
            {low != 0 && low <= prior.high,
                fmt("The low quantity (%1) of %2 doesn't exceed the high quantity (%3) of %4.", low, title,
                    prior.high, prior.title)},
            {low != 0 && !prior.price.is_zero() && price >= prior.price,
                fmt("The unit price (%1) of %2 exceeds the price (%3) of %4.", shown(price), title,
                    shown(prior.price), prior.title)},
        });
        if (!checked) {
            bd8_tab.go_to(row);
            return checked;
        }
        // Only a filled range becomes the one to compare with. The first empty one is remembered,
        // so that a filled range after it is reported as leaving a gap.
        if (low != 0)
            prior = next;
        else if (!first_empty)
            first_empty = title;
    }
    return succeed("");
}

Values SpecialPricing::values() const
{
    // Each column starts at zero, so prices from an earlier save don't linger when no line
    // supplies them.
    Values values{{"dly_ar_qtb", false}, {"qty1_qtb", 0}, {"up1_qtb", 0}, {"aro1_qtb", 0}, {"qty2_qtb", 0},
        {"up2_qtb", 0}, {"aro2_qtb", 0}, {"qty3_qtb", fat_quantity_}, {"up3_qtb", 0}, {"aro3_qtb", 0},
        {"bd9tab_bcy", xml_table_to_string(saved_lines(), "bd9_tab")},
        {"bdatab_bcy", xml_table_to_string(saved_breaks(), "bda_tab")}};
    if (const auto part = bd6_tab.find(is_production)) {
        // The plain columns take the price at four decimals, while the table text keeps the five
        // of its layout.
        values.set({{"qty1_qtb", part->value("qtdqty_bd6")}, {"up1_qtb", quotable_price(*part)},
            {"aro1_qtb", part->value("qtdaro_bd6")}, {"qty_ui_qtb", part->value("qtd_um_bd6")}});
    }
    // With a waiver the first article price and delivery stay zero, though its quantity is still
    // given.
    if (const auto other = bd6_tab.find(std::not_fn(is_production)); other && !fat_waiver)
        values.set({{"up3_qtb", quotable_price(*other)}, {"aro3_qtb", other->value("qtdaro_bd6")}});
    return values;
}

Table SpecialPricing::saved_lines() const
{
    Table saved = Table::cursor(bd9_layout);
    for (const Row line : bd6_tab.rows()) {
        // Only a first article line carries Y or N; for other lines the code is blanked, whatever
        // it held before.
        const char* waiver = !is_first_article(line) ? "" : fat_waiver ? "Y" : "N";
        saved.append(line.values().by_stem(bd9_layout).set("fawacd_bd9", waiver));
    }
    return saved;
}

Table SpecialPricing::saved_breaks() const
{
    Table saved = Table::cursor(bda_layout);
    for (const Row range : bd8_tab.rows()) {
        // A range without a price is not saved, so the next quote builds it from the contract's
        // range alone.
        if (!range.number("pbk_up_bd8").is_zero())
            saved.append(range.values().by_stem(bda_layout));
    }
    return saved;
}

} // namespace tw
