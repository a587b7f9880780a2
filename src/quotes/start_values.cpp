/*
 * Puts together the values with which a quote line begins. An earlier line is carried on as it is;
 * without one, new_quote lays the item's data over the default line, or over first_terms when
 * there is none. If no default line exists, first_declarations are then set on either result.
 */
#include "quotes/start_values.h"

#include "quotes/buy_american.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_store.h"

namespace tw {

namespace {

// Used only when there is neither an earlier line nor a default line.
const Values first_terms{
    {"bidtyp_qtb", static_cast<int>(BidType::without_exception)},
    {"trmdes_qtb", "Net 30 days"},
    {"fobcod_qtb", "D"},
    {"allqty_qtb", true},
    {"insmat_qtb", "O"},
    {"inspkg_qtb", "O"},
    {"qtyvpp_qtb", "0"},
    {"qtyvmp_qtb", "0"},
    {"newprt_qtb", true},
    {"idpo_qtb", "YI"},
    {"bizsiz_qtb", "S"},
};

/// Whenever there is no default line, even for a quote that continues an earlier one.
const Values first_declarations{
    {"staxid_qtb", ""},
    {"popnam_qtb", ""},
    {"poptin_qtb", ""},
    {"orgtyp_qtb", "PM"},
    {"hlqs_qtb", "Not Applicable"},
    {"adclin_qtb", "AP"},
    {"sub_eo_qtb", "NA"},
    {"sub_aa_qtb", "NA"},
};

/// What the default line says about its own item, and must not say about another.
const char* const never_inherited[] = {"hazard_qtb", "pkgnte_qtb", "baspon_qtb", "pn_rev_qtb", "ackdes_qtb",
    "qrefno_qtb", "abpfun_qtb", "qmcage_qtb", "qscage_qtb", "qpltno_qtb", "qplsid_qtb", "gennte_qtb",
    "p0301_qtb", "clin_qtb", "dly_ar_qtb", "done_qtb", "qty1_qtb", "qty2_qtb", "qty3_qtb", "up1_qtb",
    "up2_qtb", "up3_qtb", "aro1_qtb", "aro2_qtb", "aro3_qtb"};

/// The quote line's column, and the item's.
const std::pair<const char*, const char*> item_columns[] = {
    {"trn_id_qtb", "trn_id_a12"},
    {"solqty_qtb", "qty"},
    {"qty_ui_qtb", "unit"},
    {"trnref_qtb", "ref_no"},
    {"trnitm_qtb", "item_no"},
    {"agency_qtb", "agency"},
    {"yp_no_qtb", "ype_no"},
    {"sol_no_qtb", "solicit_id"},
    {"vpn_qtb", "vpn"},
    {"pn_qtb", "part_no"},
    {"desc_qtb", "desc"},
    {"nsn_qtb", "nsn"},
    {"mcage_qtb", "mfg_cage"},
    {"buynam_qtb", "buyer_name"},
    {"buyfax_qtb", "buyer_fax"},
    {"buycod_qtb", "buyer_code"},
    {"duedte_qtb", "close_date"},
};

// Takes the defaults by value, so the shared first_terms stay unchanged while columns are removed
// and set.
Values new_quote(Values defaults, const Fields& item)
{
    for (const char* column : never_inherited)
        defaults.remove(column);
    // Runs after the removal, so that a column named in both lists would still end with the item's
    // value.
    for (const auto& [column, item_column] : item_columns)
        defaults.set(column, item.value(item_column));
    // Set last, so the country comes out domestic whatever the default line holds.
    return defaults.set("cuntor_qtb", domestic_country);
}

} // namespace

Values quote_start_values(const std::optional<Row>& earlier_line, const Fields& item)
{
    const auto default_line = default_quote_line();
    Values values = earlier_line ? earlier_line->values()
                                 : new_quote(default_line ? default_line->values() : first_terms, item);
    // Comes after the choice above so that it also reaches an earlier line's values: its
    // orgtyp_qtb, for example, becomes PM.
    if (!default_line)
        values.set(first_declarations);
    return values.by_name(qtb_layout());
}

} // namespace tw
