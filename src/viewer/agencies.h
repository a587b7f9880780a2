#pragma once

#include <QString>

// The supply centres have changed their codes over the years, and notices still carry old and new ones.
namespace tw {

/// The one code that stands for all of a supply centre's codes; any other code comes back trimmed.
QString adj_agc(const QString& agency);

/// Where the agency publishes its solicitations: "DIBBS", "DIBBS2", "ProGate", or empty when unknown.
QString agency_to_web_host(const QString& agency);

} // namespace tw
