/*
 * Registers the administration's functions under the names by which scripts call them, in three
 * groups: backup, retrofit and release. Functions whose parameters suit a script are added as they
 * are; the others get a small adapter that fills in omitted arguments or reduces a result to one
 * value.
 */
#include "admin/operations.h"

#include "admin/backup.h"
#include "admin/backup_archives.h"
#include "admin/releases.h"
#include "admin/restore.h"
#include "admin/retrofits.h"
#include "core/key_store.h"
#include "core/loose_arguments.h"

namespace tw {

namespace {

/// The new archive's name after a backup; otherwise the empty text.
Result<Path> twx_recovery_function(const QString& operation, const Any& first, const Any& second)
{
    // For a backup the first argument is a number, 0 when it is not given, and the second a text.
    // A restore takes its archive from the first and ignores the second.
    if (operation == "backup")
        return twx_backup_function(given_integer(first).value_or(0), text_or(second));
    if (operation == "restore")
        return twx_restore_function(text_or(first));
    return fail("Unknown request '%1'.", operation);
}

void add_backup_operations(Operations& operations)
{
    operations.add("twx_recovery_function", twx_recovery_function);
    operations.add("twx_backup_function", twx_backup_function);
    operations.add("twx_restore_function", twx_restore_function);
    operations.add("append_file_to_zip", append_file_to_zip);
    operations.add("build_a10", [](const Any& file) { return build_a10(text_or(file)); });
    // Without a latest backup the script gets the file of a default BackupArchive, not a failure.
    operations.add("get_latest_backup", [] { return get_latest_backup().value_or(BackupArchive()).file; });
    operations.add("bkuscp_to_bkuscp", [](const Any& scope) { return bkuscp_to_bkuscp(text_or(scope)); });
}

void add_retrofit_operations(Operations& operations)
{
    operations.add("tarnwick3_retrofit_mgr", tarnwick3_retrofit_mgr);
    operations.add("add_hubzsb_to_qtb_tab", add_hubzsb_to_qtb_tab);
    operations.add("drop_fillin_clauses_from_ref_tab", drop_fillin_clauses_from_ref_tab);
    operations.add("retrofit_contracts_7_9_02", retrofit_contracts_7_9_02);
    operations.add("k01_to_k02", k01_to_k02);
    // Scripts name the container too, which holds nothing that the conversion changes.
    for (const auto& [name, convert] : {std::pair("begin_856", &begin_856), {"alter_k01", &alter_k01},
             {"alter_k02", &alter_k02}, {"alter_k04", &alter_k04}})
        operations.add(name, [convert = convert](const Path& folder, const Any&) { return convert(folder); });
}

void add_release_operations(Operations& operations)
{
    // A script receives the version alone. A failed request and the reply that no upgrade exists
    // both give an empty text, so the script cannot tell them apart. An omitted address is taken
    // from the key store.
    operations.add("get_tarnwick_dnl_version", [](const QString& running_version, const Any& query_url) {
        const QString address = text_or(query_url, getkey("tarnwick_web_query_url"));
        return get_tarnwick_dnl_version(running_version, address).value_or({}).version;
    });
    operations.add("download_tarnwick_sw_release", download_tarnwick_sw_release);
    operations.add("get_tarnwick_www_home_url", get_tarnwick_www_home_url);
}

} // namespace

void add_admin_operations(Operations& operations)
{
    add_backup_operations(operations);
    add_retrofit_operations(operations);
    add_release_operations(operations);
}

} // namespace tw
