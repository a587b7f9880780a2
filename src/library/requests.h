#pragma once

#include "platform/table/row.h"
#include "transfer/maker_addresses.h"

// The addresses of the library's requests to the query service. Each holds the account's password.
namespace tw {

/// What a typed key is, in the order of its page's options.
enum class PartKey { nsn = 1, generic_part_number, exact_part_number };
enum class OrganizationKey { name = 1, cage };

struct LibrarySearch {
    QString request;
    /// What to say when it finds nothing.
    QString no_match_text;
};

LibrarySearch part_search(const QueryParms& service, PartKey kind, const QString& typed);
LibrarySearch organization_search(const QueryParms& service, OrganizationKey kind, const QString& typed);

QString history_request(const QueryParms& service, const QString& niin);
QString part_solicitations_request(const QueryParms& service, const Fields& part);
QString organization_solicitations_request(const QueryParms& service, const Fields& organization);

} // namespace tw
