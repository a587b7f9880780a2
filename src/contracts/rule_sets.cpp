/*
 * Checks contracts, line items, invoices and shipment notices before they are accepted. Each rule
 * set lists conditions with a complaint and a field, and check() reports the first that doesn't
 * hold, so the order of a list decides what the user sees. Values are looked up by stem, which
 * lets the invoice rules reuse the contract's and line item's rules on the invoice's own data.
 * edit_invoice_views runs the sets one after another and stops at the first failure.
 */
#include "contracts/rule_sets.h"

#include "contracts/product_id.h"
#include "core/text_utilities.h"
#include "viewer/stock_numbers.h"

namespace tw {
namespace {

// `holds` is a finished result, not a test to run later. The conditions of a list are all
// evaluated before check() looks at the first, so none may depend on an earlier one having passed.
struct Rule {
    bool holds;
    const char* complaint;
    /// The stem of the field that the user must correct.
    const char* about = "";
};

// Room for ten digits with punctuation: "(555) 123-4567" is exactly 14 characters.
constexpr int longest_phone = 14;
constexpr char must_be_box[] = "The 'Package Type' should begin with 'BOX'.";

/// The contracts of all other pay offices are MOCAS contracts, which need no contacts.
const QStringList pay_offices{
    "SC0700", "S33181", "SC0900", "S33184", "SC0400", "S44073", "SC0500", "S36054", "SC0100", "SC0200"};

// A failure carries code 1, the complaint and the field; when all rules hold, the code is 0 and
// the text empty.
Verdict check(std::initializer_list<Rule> rules)
{
    for (const Rule& rule : rules) {
        if (!rule.holds)
            return {Completion(1, rule.complaint), rule.about};
    }
    return Completion(0, {});
}

// Finds "cr_nam_k01" when asked for "cr_nam". The first match wins, and a stem that isn't there
// gives an empty value, so a required field that is missing from the values fails like a blank
// one.
Value value_of(const Values& values, const QString& stem)
{
    for (const auto& [name, value] : values) {
        if (column_stem(name) == stem)
            return value;
    }
    return {};
}

QString text_of(const Values& values, const QString& stem)
{
    return trim(value_of(values, stem).text());
}

// A 0 among the lengths makes the field optional.
bool has_length(const QString& text, std::initializer_list<int> lengths)
{
    return std::ranges::count(lengths, text.size()) > 0;
}

// Counts digits only, so brackets, blanks and dashes make no difference here; the length is a
// separate rule.
bool is_phone(const QString& text)
{
    return digit_count(text) == 10;
}

Verdict edit_contacts(const Values& contract)
{
    const QString aco_phone = text_of(contract, "ac_tel");
    // The list names the exceptions, so an office that isn't in it sets the flag. Then only the
    // length of the ACO phone number is checked.
    const bool mocas_flag = !pay_offices.contains(text_of(contract, "pr_cod"));
    if (mocas_flag)
        return check({{aco_phone.size() <= longest_phone,
            "The ACO phone number may not exceed 14 characters.", "ac_tel"}});

    const QString phone = text_of(contract, "cr_tel");
    const QString fax = text_of(contract, "cr_fax");
    return check({
        {aco_phone.isEmpty() || is_phone(aco_phone),
            "If provided, the ACO phone number must contain 10 numeric digits.", "ac_tel"},
        {!text_of(contract, "cr_nam").isEmpty(), "Contract manager's name is required.", "cr_nam"},
        {phone.size() <= longest_phone, "The contract manager's phone number may not exceed 14 characters.",
            "cr_tel"},
        {is_phone(phone), "The contract manager's phone number must contain 10 numeric digits.", "cr_tel"},
        {fax.size() <= longest_phone, "The contract manager's fax number may not exceed 14 characters.",
            "cr_fax"},
        {fax.isEmpty() || is_phone(fax),
            "If provided, the contract manager's fax number must contain 10 numeric digits.", "cr_fax"},
    });
}

} // namespace

Verdict k01_edit(const Values& contract)
{
    Verdict codes = check({
        {text_of(contract, "po_no").remove('-').size() == 13,
            "The contract number must be 13 characters without dashes.", "po_no"},
        {has_length(text_of(contract, "rel_no"), {0, 4}),
            "The release number is optional. If specified, it must be 4 characters.", "rel_no"},
        {text_of(contract, "pr_cod").size() == 6, "The payment office DoDAAC must be 6 characters.",
            "pr_cod"},
        {text_of(contract, "c4_cod").size() == 6,
            "The contract administration office (CAO) DoDAAC must be 6 characters.", "c4_cod"},
        {text_of(contract, "pe_cod").size() == 5, "The payee CAGE must be 5 characters.", "pe_cod"},
    });
    // The contact rules depend on the pay office, so they wait until the codes have passed.
    return codes ? edit_contacts(contract) : codes;
}

Verdict k02_edit(const Values& line)
{
    const QString nsn = text_of(line, "nsn");
    // The qualifier stays empty unless there is a valid NSN, or a CAGE of 5 characters with a part
    // number. The rule on it below therefore also refuses a CAGE of the wrong length. A malformed
    // NSN is reported before that, even if the CAGE and part number would do.
    const ProductId product = part_to_pid(nsn, text_of(line, "mcage"), text_of(line, "mpn"));
    return check({
        {has_length(text_of(line, "clin"), {4, 6}),
            "The line item number must be 4 or 6 characters like: 0001, 0001AA, or 000100.", "clin"},
        {nsn.isEmpty() || is_nsn(nsn), "This NSN must be in this format: 1234-01-123-1234.", "nsn"},
        {!product.qualifier.isEmpty(), "Either an NSN or a manufacturer's CAGE &  part number is required.",
            "nsn"},
        {text_of(line, "st_cod").size() == 6, "The ship to DoDAAC must be 6 characters.", "st_cod"},
        {has_length(text_of(line, "mf_cod"), {0, 6}),
            "The mark for DoDAAC is required for fast pay only. It must be 6 characters.", "mf_cod"},
    });
}

Verdict k05_edit(const Values& invoice)
{
    // Only an explicit "n" skips the 810 rules; an empty or absent value has them checked. The
    // contract's rules apply either way.
    if (Verdict contract = k01_edit(invoice); !contract || text_of(invoice, "yn_810") == "n")
        return contract;
    return check({
        {!text_of(invoice, "inv_no").isEmpty(), "Your invoice number is required.", "inv_no"},
        {text_of(invoice, "shipno").size() == 7, "Your 7 character shipment number is required (XYZ0000).",
            "shipno"},
    });
}

Verdict edit_856(const Values& invoice)
{
    // The reverse of the 810 test: only an explicit "y" has these rules checked, and an empty
    // value passes.
    if (text_of(invoice, "yn_856") != "y")
        return Completion(0, {});
    // The prefix rule comes before the length rule, so a type that reaches the latter already has
    // 3 characters and can only be too long: "BOX25" passes, "BOX123" doesn't.
    const QString package = text_of(invoice, "pkgcod");
    return check({
        {text_of(invoice, "sh_cod").size() >= 2, "The shipper code (EG '0MEV4' - UPS) is required.",
            "sh_cod"},
        {!text_of(invoice, "rtedes").isEmpty(),
            "The routing description (shipment routing or originating carrier's name) is required.",
            "rtedes"},
        {!text_of(invoice, "rteref").isEmpty(), "The tracking number is required.", "rteref"},
        {package.startsWith("BOX"), must_be_box, "pkgcod"},
        {has_length(package, {3, 4, 5}), "The package type must be 3 to 5 characters (EG 'BOX').", "pkgcod"},
        {value_of(invoice, "pkgqty").number() > 0, "The number of packages is required.", "pkgqty"},
        {value_of(invoice, "shp_wt").number() > 0, "The shipping weight is required.", "shp_wt"},
    });
}

Verdict edit_invoice_views(const Values& invoice, const Values& line)
{
    for (const auto rule_set : {k05_edit, edit_856}) {
        if (Verdict checked = rule_set(invoice); !checked)
            return checked;
    }
    // A temporary copy of the line's values takes in the invoice's, so that k02_edit finds stems
    // held by either row and `line` stays unchanged.
    return k02_edit(Values(line).set(invoice));
}

Completion edit_package_type(const QString& type)
{
    // Only the completion is returned. With a single value to correct there is no field to name,
    // so the rules leave `about` empty.
    return check({
        {type.startsWith("BOX"), must_be_box},
        {has_length(type, {3, 4, 5}), "The 'Package Type' must be 3 to 5 characters"},
    });
}

} // namespace tw
