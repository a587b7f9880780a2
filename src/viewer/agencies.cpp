/*
 * Turns an agency code into its supply centre's usual code, and separately finds the host for a
 * code, which is tested as it is given.
 */
#include "viewer/agencies.h"

#include "core/completion.h"
#include "viewer/solicitation_numbers.h"

#include <QHash>

namespace tw {

QString adj_agc(const QString& agency)
{
    static const QHash<QString, QString> usual_codes{
        {"DGSC", "DSCR"}, {"S9G", "DSCR"},                                    // Richmond
        {"DESC", "DSCC"}, {"DCSC", "DSCC"}, {"S9C", "DSCC"}, {"S9E", "DSCC"}, // Columbus
        {"S9I", "DISC"}, {"DSCP", "DISC"},                                    // Philadelphia
    };
    const QString code = trim(agency);
    // The code is its own default: " S9C " gives "DSCC", while a code not listed, or an empty one,
    // comes back trimmed.
    return usual_codes.value(code, code);
}

QString agency_to_web_host(const QString& agency)
{
    note_started("agency_to_web_host");
    if (begins_with_any(agency, {"DSCC", "DESC"}))
        return "DIBBS";
    if (trim_right(agency) == "DIBBS2")
        return "DIBBS2";
    if (begins_with_any(agency, {"DSCP", "DISC", "DSCR"}))
        return "ProGate";
    return {};
}

} // namespace tw
