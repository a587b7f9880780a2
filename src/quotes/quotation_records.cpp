#include "quotes/quotation_records.h"

#include "quotes/buy_american.h"
#include "quotes/code_tables.h"
#include "quotes/contract_lines.h"
#include "quotes/quote_extension.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_lists.h"
#include "quotes/table_text.h"

namespace tw {
namespace {

const Layout word_columns{column::text("bid_type", 30), column::flag("is_no_quote"),
    column::text("business_type", 120), column::text("product_offered", 120),
    column::text("end_product", 120)};

/// All in words, since a price break has no extension and a waived test no price.
const Layout price_columns{column::text("price_for", 80), column::text("quantity", 40),
    column::text("unit_price", 30), column::text("extension", 40), column::text("delivery", 30)};

Values codes_in_words(const Row& line)
{
    const QString product = line.text("procod_bcy");
    return {
        {"bid_type", is_no_quote(line) ? "No Quote" : quote_status_text(line)},
        {"is_no_quote", is_no_quote(line)},
        {"business_type",
            bizsiz_qtb_to_bizsiz_dscp(
                line.text("bizsiz_qtb"), line.flag("disadv_qtb"), line.flag("womown_qtb"), true)},
        {"product_offered", product.isEmpty() ? "" : procod_to_desc(product)},
        {"end_product", end_product_text(line.text("nf1cod_bcy"))},
    };
}

QString dollars(const Decimal& amount)
{
    return '$' + amount.with_commas(std::max(amount.simplified().decimals(), 2));
}

Values offer(const Decimal& quantity, const QString& unit, const Decimal& price, int days)
{
    return {{"quantity", quantity.with_commas(0) + ' ' + unit}, {"unit_price", dollars(price)},
        {"extension", dollars((quantity * price).rounded(2))}, {"delivery", fmt("%1 days ARO", days)}};
}

std::vector<Values> plain_prices(const Fields& line)
{
    std::vector<Values> prices;
    for (int number = 1; number <= 3; ++number) {
        const int quantity = line.integer(fmt("qty%1_qtb", number));
        const Decimal price = line.number(fmt("up%1_qtb", number));
        // The third may stand without a second: it is also where a first-article test is priced.
        if (number > 1 && (quantity <= 0 || price.is_zero()))
            continue;
        prices.push_back(
            offer(quantity, line.text("qty_ui_qtb"), price, line.integer(fmt("aro%1_qtb", number))));
        if (line.flag("dly_ar_qtb"))
            prices.back().set("delivery", "As required");
    }
    return prices;
}

/// The rows of a table text, as far as it can be read.
std::vector<Row> rows_in(const QString& text)
{
    std::vector<Row> rows;
    if (text.isEmpty())
        return rows;
    if (const Result<Table> table = xml_string_to_table(text); table.has_value()) {
        for (const Row& row : table->rows())
            rows.push_back(row);
    }
    return rows;
}

/// The contract lines and price breaks of a quote that went through special pricing.
std::vector<Values> special_prices(const Fields& line)
{
    std::vector<Values> prices;
    for (const Row& row : rows_in(line.text("bd9tab_bcy"))) {
        const QString clin = trim(row.text("lin_no_bd9"));
        const QString title =
            (clin == "All" ? "All lines" : "Line " + clin) + "  " + altrid_to_altdes(row.text("altrid_bd9"));
        if (row.text("fawacd_bd9") == "Y")
            prices.push_back({{"price_for", title}, {"delivery", "Waiver requested"}});
        else if (!row.number("qtd_up_bd9").is_zero())
            prices.push_back(offer(row.number("qtdqty_bd9"), row.text("qtd_um_bd9"), row.number("qtd_up_bd9"),
                row.integer("qtdaro_bd9"))
                                 .set("price_for", title));
    }
    for (const Row& row : rows_in(line.text("bdatab_bcy"))) {
        const QString range =
            fmt("%1 to %2", row.number("qtyqlo_bda").with_commas(0), row.number("qtyqhi_bda").with_commas(0));
        prices.push_back({{"price_for", fmt("Price break %1", row.integer("pbk_no_bda"))},
            {"quantity", range}, {"unit_price", dollars(row.number("pbk_up_bda"))}});
    }
    return prices;
}

/// Never empty. Special prices that are too damaged to read give way to the line's own.
std::vector<Values> prices_of(const Fields& line)
{
    std::vector<Values> prices;
    tolerate([&] { prices = special_prices(line); });
    return prices.empty() ? plain_prices(line) : prices;
}

} // namespace

Table quotation_records(const Table& lines)
{
    Table unpacked = Table::cursor(lines.layout() + qb2_columns() + bcy_columns());
    Table records = Table::cursor(unpacked.layout() + word_columns + price_columns);
    for (const Row& stored : lines.rows()) {
        // With a start id, the stored answers about origin and duty are not replaced by defaults.
        const Row line = unpacked.append(stored.values().set("idnsrc_qb2", stored.value("idnqtb_qtb")));
        get_bcy(unpacked);
        const Values quote = line.values().set(codes_in_words(line));
        for (const Values& price : prices_of(line))
            records.append(Values(quote).set(price));
    }
    return records;
}

} // namespace tw
