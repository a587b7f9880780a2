/*
 * Turns the work row into answers that the pages can edit, and back into columns on save. The
 * constructor copies the row, derives facts such as the agency and whether an approved source
 * exists, and translates stored codes into the forms that the pages use. saved_answers reverses
 * those translations, and saved_prices picks the price columns by the kind of pricing. A column
 * whose form changes on loading therefore needs its counterpart on saving.
 */
#include "wizards/quote_draft.h"

#include "quotes/code_tables.h"
#include "quotes/quote_extension.h"
#include "viewer/agencies.h"
#include "viewer/solicitation_numbers.h"
#include "wizards/answer_codes.h"
#include "wizards/common_answers.h"
#include "wizards/entry_rules.h"
#include "wizards/origin_and_duty.h"
#include "wizards/product_offered.h"

namespace tw {
namespace {

// How the answers go back into the work row. Its other columns stay as they were given.

const char* const saved_as_they_stand[] = {"bidtyp_qtb", "allqty_qtb", "fobcod_qtb", "insmat_qtb",
    "inspkg_qtb", "p0301_qtb", "procod_bcy", "gennte_bcy", "pnotes_bcy", "hazard_qtb", "forign_qtb",
    "minqty_bcy", "nf1cod_bcy", "bunfco_bcy", "nf1_cc_bcy", "hubzsb_qtb", "hlqs_qtb"};

const char* const saved_trimmed[] = {"trmdes_qtb", "shpcty_qtb", "qrefno_qtb", "abpfun_qtb", "buyfax_qtb",
    "buynam_qtb", "baspon_qtb", "cuntor_qtb", "sname_qtb", "saddr1_qtb", "saddr2_qtb", "scitys_qtb",
    "szip_qtb", "sphone_qtb", "sfax_qtb", "semail_qtb", "sattn_qtb", "stitle_qtb", "s1name_qtb", "s2name_qtb",
    "s3name_qtb", "s1city_qtb", "s2city_qtb", "s3city_qtb", "staxid_qtb", "popnam_qtb", "poptin_qtb",
    "qpltno_qtb", "qplsid_qtb"};

const char* const saved_in_upper_case[] = {"qty_ui_qtb", "clin_qtb", "pn_qtb", "mcage_qtb", "pn_rev_qtb",
    "scage_qtb", "s1cage_qtb", "s2cage_qtb", "s3cage_qtb", "qmcage_qtb", "qscage_qtb"};

/// The company to quote as, the discount class and the custom lists: this edition offers no choice for them.
const char* const saved_empty[] = {"qt_4cg_bcy", "classa_qb2", "custm1_bcy", "custm2_bcy", "custm3_bcy"};

// Pairs a column with the table that converts it: the answers hold the description while the draft
// is open, the row holds the code.
const std::pair<const char*, const CodeTable*> coded_columns[] = {{"orgtyp_qtb", &translate_orgtyp},
    {"sub_eo_qtb", &translate_sub_eo}, {"sub_aa_qtb", &translate_sub_aa}, {"adclin_qtb", &translate_adclin},
    {"altadr_qtb", &translate_altadr}, {"chlbor_qtb", &translate_chlbor}};

// Used in the initializer list, so that get_bcy has run before the constructor copies the row into
// the answers. save ends with the counterpart, put_bcy.
QuoteWork& with_extension(QuoteWork& work)
{
    get_bcy(work.qb2_tab);
    return work;
}

QString main_status(const QuoteDraft& quote)
{
    const Table& row = quote.work.qb2_tab;
    // Read from the stored row, not from the answers, so the status does not follow unsaved edits.
    // Without the flag, a first price other than 0 gives "Quoted Before".
    if (!quote.item_qtb_flag)
        return row.number("up1_qtb").is_zero() ? "Not quoted" : "Quoted Before";
    return static_cast<BidType>(row.integer("bidtyp_qtb")) == BidType::no_quote ? "No Quote" : "Quoted";
}

void load_facts(QuoteDraft& quote, const Fields& row)
{
    quote.qtb_status = quote.text("systat_qb2");
    quote.item_qtb_flag = row.integer("idnsrc_qb2") != 0;
    quote.new_qtb_flag = !quote.item_qtb_flag || row.flag("done_qtb");
    quote.agency_adj = adj_agc(quote.text("agency_qtb"));
    quote.dla_sol_type_letter = sol_no_to_dla_type_letter(quote.text("sol_no_qtb"));
    quote.idsind_form = quote.text("idsind_qb2");
    quote.has_board_quantities = quote.text("bqs_ok_qb2") == "yes";
    quote.basic_quantity = row.integer("basqty_qb2");
    quote.fat_quantity = row.integer("fatqty_qb2");
    quote.approved_mpn_required_flag =
        quote.agency_adj == "DIBBS2" && is_bought_by_part_number(quote.idsind_form);
    // One approved source is enough. The flag decides whether check_source offers to go on at the
    // user's risk or insists on an approved pair.
    quote.dla_aprved_pn_available_flag = first_approved_source(quote.work.c93_tab).has_value();
}

void load_terms(QuoteDraft& quote)
{
    Values& answers = quote.answers;
    settle_terms(answers, quote.dla_sol_type_letter == "T");

    // 0 means that there is no stored role to go by. The CAGEs then decide: the same code for
    // maker and quoter suggests the manufacturer, different ones a dealer.
    const int stored_role = idpo_qtb_to_mfg_dealer_code(quote.text("idpo_qtb"));
    const auto likely_role =
        quote.text("mcage_qtb") == quote.text("scage_qtb") ? QuotingAs::manufacturer : QuotingAs::dealer;
    answers.set("idpo_qtb", stored_role != 0 ? stored_role : static_cast<int>(likely_role));
}

/// The bid board's terms overrule those of the stored quote.
void load_bid_board_terms(QuoteDraft& quote)
{
    // The fallbacks differ: anything but "O" makes inspection "D", while anything but "D" makes
    // the FOB code "O".
    const char* inspection = quote.text("inspcd_qb2") == "O" ? "O" : "D";
    quote.answers.set({{"fobcod_qtb", quote.text("fobcod_qb2") == "D" ? "D" : "O"},
        {"insmat_qtb", inspection}, {"inspkg_qtb", inspection}});
    const QString hlqsin = quote.text("hlqsin_qb2");
    quote.hlqs_required = hlqsin == "7" ? "ISO 9001:2000"
        : hlqsin == "6"                 ? "ISO 9001:2000 tailored"
                                        : "Not Applicable";
}

void load_details(QuoteDraft& quote)
{
    quote.type_of_parts = type_of_parts_in(quote.answers);
    quote.overrides_packaging = !quote.text("pkgnte_bcy").isEmpty();
    quote.answers.set(variances_in(quote.answers));
    load_origin_and_duty(quote);

    // Code and description share one column in the answers, so this and the loop below must run
    // just once; a second pass would look up descriptions as if they were codes.
    quote.answers.set("bizsiz_qtb",
        bizsiz_qtb_to_bizsiz_dscp(
            quote.text("bizsiz_qtb"), quote.flag("disadv_qtb"), quote.flag("womown_qtb"), true));
    for (const auto& [column, table] : coded_columns)
        quote.answers.set(column, table->description(quote.text(column)));
}

Values saved_answers(const QuoteDraft& quote)
{
    // These columns need a conversion or a condition. An unreadable validity is stored as 0, and
    // the packaging note is emptied when the override is off.
    Values values{
        {"valday_qtb", typed_days(quote.text("valday_qtb")).value_or(0)},
        {"idpo_qtb", mfg_dealer_code_to_idpo_qtb(quote.answers.value("idpo_qtb").integer())},
        {"pkgnte_bcy", quote.overrides_packaging ? quote.text("pkgnte_bcy") : QString()},
        {"bizsiz_qtb", bizsiz_dscp_to_bizsiz_code(quote.text("bizsiz_qtb"))},
        {"defalt_qb2", quote.use_as_default || quote.is_first_use() ? "yes" : "no"},
    };
    for (const char* column : saved_as_they_stand)
        values.set(column, quote.answers.value(column));
    for (const char* column : saved_trimmed)
        values.set(column, quote.text(column));
    for (const char* column : saved_in_upper_case)
        values.set(column, upper(quote.text(column)));
    for (const char* column : saved_empty)
        values.set(column, "");
    values.set(type_of_parts_flags(quote.type_of_parts)).set(variances_in(quote.answers));
    for (const auto& [column, table] : coded_columns)
        values.set(column, table->code(quote.text(column)));
    if (quote.work.qb2_tab.has_column("intnte_qtb"))
        values.set("intnte_qtb", quote.answers.value("intnte_qtb"));
    return values.set(saved_duty(quote));
}

Values saved_prices(const QuoteDraft& quote)
{
    if (quote.quote_via_form == PricingRoute::bd6)
        return quote.special.values();
    // Gives no columns, so the update leaves the stored special prices as they are.
    if (quote.keeps_special_pricing)
        return {};
    Values values = quote.idpo_flag() ? quote.idpo.values() : quote.prices.values();
    // With text left in either column, the next draft of a quote that is not an IDPO would set
    // keeps_special_pricing again.
    return values.set({{"bd9tab_bcy", ""}, {"bdatab_bcy", ""}});
}

} // namespace

QuoteDraft::QuoteDraft(QuoteWork& given) : work(with_extension(given)), special(work), idpo(work.cf6_tab)
{
    const Table& row = work.qb2_tab;
    for (const auto& [column, value] : row.values())
        answers.set(column, value.kind() == Value::Kind::text ? trim(value.text()) : value);

    // The order counts: the terms use the solicitation letter from the facts, the board's terms
    // have to overwrite the stored ones, and load_cage_pn_combos needs the flag for approved
    // sources.
    load_facts(*this, row);
    load_terms(*this);
    if (has_board_quantities)
        load_bid_board_terms(*this);
    load_details(*this);
    load_cage_pn_combos(*this);

    // The prefix matches both "Quoted" and "Quoted Before", but neither "No Quote" nor "Not
    // quoted".
    prices.load(row, main_status(*this).startsWith("Quoted"));
    // A first article that has a quantity but no stored third price is taken as waived.
    prices.fat_waiver = fat_quantity != 0 && row.number("up3_qtb").is_zero();
    keeps_special_pricing = !idpo_flag() && !(text("bd9tab_bcy") + text("bdatab_bcy")).isEmpty();
    // An empty box would have to be filled in, and that would cost the special prices.
    if (keeps_special_pricing && prices.front().delivery.isEmpty())
        prices.front().delivery = "0";
}

void QuoteDraft::save()
{
    // The row is updated before put_bcy receives it, so that call works with the new values.
    work.qb2_tab.update(saved_answers(*this).set(saved_prices(*this)));
    put_bcy(work.qb2_tab);
}

QString QuoteDraft::status_text() const
{
    return item_qtb_flag ? line_status_text(main_status(*this), work.qb2_tab) : main_status(*this);
}

} // namespace tw
