/*
 * Builds the addresses of the library's queries. The public functions choose a script and its
 * parameters and leave the rest to address, which adds the account and escapes the values. The two
 * searches also trim the typed key and return the text for an empty result.
 */
#include "library/requests.h"

#include "core/text_utilities.h"
#include "library/nsn_texts.h"

namespace tw {
namespace {

/// A shorter name would match too many as a beginning, and is looked up whole.
constexpr int shortest_name_beginning = 4;

/// The library's scripts are sent all but letters and digits escaped, which is more than the others get.
QString address(const QueryParms& service, const QString& script, QueryParms::Keys keys)
{
    // The list is a copy, so putting the account in front leaves the caller's keys alone.
    keys.insert(keys.begin(), {{"lgn", service.login}, {"lgp", service.password}});
    QStringList pairs;
    for (const auto& [key, value] : keys)
        pairs << fmt("%1=%2", key, rfc2396_translation(value));
    // No separator is added before "Queries/", so the service address must bring its own.
    return fmt("%1Queries/%2.asp?%3", service.address, script, pairs.join('&'));
}

QString no_match(const char* description, const QString& key)
{
    return fmt("No match on %1 %2", description, key);
}

// The source type says which table the id belongs to: "j01" for a part, "j02" for an organization.
QString solicitations_request(const QueryParms& service, const QString& source_type, const Decimal& id)
{
    return address(service, "src_to_j08_view", {{"srctyp", source_type}, {"idnsrc", to_text(id)}});
}

} // namespace

LibrarySearch part_search(const QueryParms& service, PartKey kind, const QString& typed)
{
    const QString key = trim(typed);
    // Only the NIIN is sent: "5305-00-123-4567" goes out as "00-123-4567", while the no-match text
    // keeps the trimmed key.
    if (kind == PartKey::nsn)
        return {address(service, "niin_to_mcr_view", {{"niin", string_to_niin(key)}}), no_match("NSN", key)};
    const bool is_generic = kind == PartKey::generic_part_number;
    return {address(service, "pn_to_mcr_view", {{"pn", key}, {"gen", is_generic ? "y" : "n"}}),
        no_match(is_generic ? "generic P/N" : "exact P/N", key)};
}

LibrarySearch organization_search(const QueryParms& service, OrganizationKey kind, const QString& typed)
{
    const QString key = trim(typed);
    if (kind == OrganizationKey::cage)
        return {address(service, "code_to_entity_view", {{"code", key}}), no_match("CAGE", key)};
    // "BOLT" has four characters and is sent as "BOLT*", but "BOL" goes as it is.
    const QString name = key.size() >= shortest_name_beginning ? fmt("%1*", key) : key;
    return {address(service, "name_to_entity_view", {{"name", name}}), no_match("name", key)};
}

QString history_request(const QueryParms& service, const QString& niin)
{
    return address(service, "niin_to_ph_view", {{"niin", niin}});
}

QString part_solicitations_request(const QueryParms& service, const Fields& part)
{
    return solicitations_request(service, "j01", part.number("idnj01_j01"));
}

QString organization_solicitations_request(const QueryParms& service, const Fields& organization)
{
    return solicitations_request(service, "j02", organization.number("idnj02_j02"));
}

} // namespace tw
