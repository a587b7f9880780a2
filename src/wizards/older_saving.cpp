/*
 * Turns the wizard's answers into line columns and stores them in one transaction. The answers are
 * first normalised into page values and note values. These then update the item's line, or are
 * laid over the previous line's columns to make a new one. The stored row that results is also the
 * source of the default line when the user has asked for that.
 */
#include "wizards/older_saving.h"

#include "platform/table/transaction.h"
#include "quotes/quote_extension.h"
#include "quotes/quote_store.h"
#include "wizards/common_answers.h"
#include "wizards/entry_rules.h"

namespace tw {
namespace {

const char* const trimmed_columns[] = {"trmdes_qtb", "p0301_qtb", "fobcod_qtb", "shpcty_qtb", "insmat_qtb",
    "inspkg_qtb", "buyfax_qtb", "baspon_qtb", "buynam_qtb", "sname_qtb", "saddr1_qtb", "saddr2_qtb",
    "scitys_qtb", "szip_qtb", "sphone_qtb", "sfax_qtb", "semail_qtb", "sattn_qtb", "stitle_qtb", "bizsiz_qtb",
    "s1name_qtb", "s1city_qtb", "s2name_qtb", "s2city_qtb", "s3name_qtb", "s3city_qtb"};

// These are trimmed as well as raised to upper case, so "1ab2c " is stored as "1AB2C".
const char* const upper_case_columns[] = {
    "clin_qtb", "pn_qtb", "mcage_qtb", "pn_rev_qtb", "scage_qtb", "s1cage_qtb", "s2cage_qtb", "s3cage_qtb"};

const char* const flag_columns[] = {"allqty_qtb", "hazard_qtb", "forign_qtb", "disadv_qtb", "womown_qtb"};

/// The answers that this wizard has no page for. The twelve-page wizard keeps them on the default line too.
const char* const unasked_columns[] = {"staxid_qtb", "qmcage_qtb", "qscage_qtb", "qpltno_qtb", "qrefno_qtb",
    "orgtyp_qtb", "popnam_qtb", "poptin_qtb", "qplsid_qtb", "sub_eo_qtb", "sub_aa_qtb", "cuntor_qtb",
    "abpfun_qtb", "hlqs_qtb", "adclin_qtb", "idpo_qtb", "hubzsb_qtb", "altadr_qtb", "chlbor_qtb",
    "intnte_qtb"};

/// Only a new line is given these.
const char* const item_columns[] = {"qty_ui_qtb", "trnref_qtb", "trnitm_qtb", "agency_qtb", "yp_no_qtb",
    "sol_no_qtb", "desc_qtb", "nsn_qtb", "solqty_qtb", "vpn_qtb", "buycod_qtb", "duedte_qtb", "trn_id_qtb"};

// Collects the columns that the pages edit, in the form in which they are stored. Validity that
// cannot be read as days is saved as 0.
Values page_values(const OlderQuote& quote)
{
    Values values{{"bidtyp_qtb", static_cast<int>(quote.quote_type())},
        {"valday_qtb", typed_days(quote.text("valday_qtb")).value_or(0)}};
    for (const char* column : trimmed_columns)
        values.set(column, quote.text(column));
    for (const char* column : upper_case_columns)
        values.set(column, upper(quote.text(column)));
    for (const char* column : flag_columns)
        values.set(column, quote.answers.value(column).flag());
    return values.set(quote.prices.values())
        .set(type_of_parts_flags(quote.type_of_parts))
        .set(variances_in(quote.answers));
}

// For a plain note the result has two columns. For an extension text it has one, with both notes
// set inside it, and the elements not touched here survive from the loaded text.
Values note_values(const OlderQuote& quote)
{
    const QString general = quote.answers.value("gennte_qtb").text();
    // With the override unchecked, the packaging note is stored empty even if text is still in the
    // answers.
    const QString packaging = quote.overrides_packaging ? quote.text("pkgnte_qtb") : QString();
    QString stored = quote.given.value("gennte_qtb").text();
    if (!is_extension_text(stored))
        return {{"gennte_qtb", general}, {"pkgnte_qtb", packaging}};

    // Edited prices would contradict the ones kept in these elements, so both are emptied.
    if (quote.prices_changed) {
        set_extension_element(stored, "bd9_tab", {});
        set_extension_element(stored, "bda_tab", {});
    }
    set_extension_element(stored, "pkgnte", packaging);
    set_extension_element(stored, "gennte", general);
    return {{"gennte_qtb", stored}};
}

// Needs an item line to write to. The constructor clears new_qtb_flag only when there is one, and
// save_older_quote chooses by that flag.
Row update_item_line(const OlderQuote& quote)
{
    Row line = *quote.item_line;
    Values values = page_values(quote);
    // Every memo that is written lengthens the memo file.
    for (const auto& [column, note] : note_values(quote)) {
        if (note != line.value(column))
            values.set(column, note);
    }
    line.update(values);
    return line;
}

Row add_new_line(const OlderQuote& quote)
{
    Values values = page_values(quote).set(note_values(quote));
    // Taken from the columns as loaded, not from the answers, so editing cannot alter which item
    // the line belongs to.
    for (const char* column : item_columns)
        values.set(column, quote.given.value(column));
    // The first quote also becomes the default line. This happens before the previous line's
    // columns are merged in below, so those do not get into it.
    if (!quote.has_default_line)
        store_default_line(values);

    // The previous line is the base and the new values win. Columns that this wizard does not set
    // carry over, except ackdes_qtb.
    Values line = quote.item_line ? quote.item_line->values().remove("ackdes_qtb") : Values();
    return add_quote_line(line.set(values), OpenQuoteFile::last);
}

/// The saved line, but for the answers that it leaves empty only because this wizard does not ask them:
/// the default line keeps its own.
Values new_default(const Row& line)
{
    Values values = line.values();
    for (const char* column : unasked_columns) {
        // An unasked column that does hold something is passed on and replaces the default line's
        // value.
        if (line.value(column).is_empty())
            values.remove(column);
    }
    return values;
}

} // namespace

// The commit comes last, so that the item's line and the default line are stored together or not
// at all.
void save_older_quote(const OlderQuote& quote)
{
    Transaction transaction;
    const Row line = quote.new_qtb_flag ? add_new_line(quote) : update_item_line(quote);
    if (quote.use_as_default)
        store_default_line(new_default(line));
    transaction.commit();
}

} // namespace tw
