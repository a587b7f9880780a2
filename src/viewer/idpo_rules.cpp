/*
 * Decides whether a solicitation counts as an IDPO by four independent rules, any one of which is
 * enough. The row functions read the item's columns and pass them to sol_parms_to_idpo_flag, which
 * joins the rules. The displayed quantity follows from that answer.
 */
#include "viewer/idpo_rules.h"

#include "platform/base/text.h"
#include "viewer/solicitation_numbers.h"

#include <algorithm>

namespace tw {

namespace {

/// Purchase requests that mean an IDPO when they ask for a quantity of 1.
struct RequestSeries {
    QStringList agencies;
    QStringList prefixes;
};

const RequestSeries idpo_requests[] = {
    {{"DSCC", "DESC"}, {"IQC"}},
    {{"DSCR"}, {"LTC", "IQR", "IQG", "GQC"}},
    {{"DSCP", "DISC"}, {"IQI", "IQC"}},
};

const QStringList idpo_offices{
    "SP0700", "SP0740", "SP0750", "SP0760", "SP0900", "SP0400", "SP0412", "SP0430", "SP0410"};

bool is_idpo_request(const QString& agency, const QString& request, int quantity)
{
    // This rule holds for any quantity: a DSCR request such as "R10" passes by its first and third
    // characters.
    if (agency == "DSCR" && request.startsWith('R') && request.mid(2, 1) == "0")
        return true;
    return quantity == 1 && std::ranges::any_of(idpo_requests, [&](const RequestSeries& series) {
        return series.agencies.contains(agency) && begins_with_any(request, series.prefixes);
    });
}

} // namespace

bool sol_parms_to_idpo_flag(
    const QString& agency, const QString& sol_no, const QString& purchase_request, int quantity)
{
    // Counted from 0, so this is the eleventh character. A shorter number gives an empty letter,
    // which matches no type.
    const QString type_letter = sol_no.mid(10, 1);
    // The agency lists are compared whole, so trailing blanks would hide a match.
    return is_idpo_request(trim_right(agency), purchase_request, quantity)
        || (sol_no.startsWith("SP0599") && type_letter == "U") || sol_no_to_dla_auto_idpo_flag(sol_no)
        || sol_no_to_idpo_flag(sol_no, purchase_request, type_letter);
}

bool sol_row_to_idpo_flag(const Fields& item)
{
    return sol_parms_to_idpo_flag(
        item.text("agency"), item.text("solicit_id"), item.text("ype_no"), item.integer("qty"));
}

bool sol_no_to_idpo_flag(const QString& sol_no, const QString& purchase_request, const QString& type_letter)
{
    return is_blank(purchase_request) && type_letter == "R" && begins_with_any(sol_no, idpo_offices);
}

bool sol_no_to_dla_auto_idpo_flag(const QString& sol_no)
{
    // The size test must come first, because index 12 exists only from 13 characters on.
    return sol_no.size() > 12 && sol_no[10] == 'U' && sol_no[12] >= 'A' && sol_no[12] <= 'Z'
        && is_bsm_sol_no(sol_no);
}

QString sol_row_to_solqty_string(const Fields& item)
{
    if (sol_row_to_idpo_flag(item))
        return "IDPO";
    const Decimal quantity = item.number("qty");
    return quantity.is_zero() ? QString() : quantity.with_commas(0);
}

} // namespace tw
