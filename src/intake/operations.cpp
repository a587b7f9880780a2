/*
 * Registers the intake's functions under the names by which scripts call them. Four helpers each
 * add one group to the same Operations object: replies, stores, downloads and packages. The
 * entries mostly adapt: they turn script values into the types that the C++ functions take, fill
 * in defaults and hand a resulting table to `selecting`. The intake's logic stays in those
 * functions; a few entries add a check of an operation code or hold the decode table closed during
 * the call.
 */
#include "intake/operations.h"

#include "core/interpreter.h"
#include "core/loose_arguments.h"
#include "core/selecting.h"
#include "intake/download_list.h"
#include "intake/notice_actions.h"
#include "intake/notice_merge.h"
#include "intake/notice_store.h"
#include "intake/package_files.h"
#include "intake/package_unpacking.h"
#include "intake/reply_reader.h"
#include "intake/staged_package.h"
#include "platform/base/code_page.h"

namespace tw {
namespace {

void add_reply_operations(Operations& operations)
{
    operations.add(
        "tarnwick_url_to_view", [](const QString& url) { return selecting(tarnwick_url_to_view(url)); });
    operations.add("tarnwick_query_result_to_view",
        [](const QString& reply) { return selecting(tarnwick_query_result_to_view(to_code_page(reply))); });
    operations.add("url_to_string", [](const QString& url, const Any& limit) {
        return url_to_string(url, seconds_or(limit, default_download_limit));
    });
}

void add_store_operations(Operations& operations)
{
    operations.add("get_table_folder", get_table_folder);
    // The lambda fixes the argument as a table, which then serves as the Fields that the function
    // reads.
    operations.add("ref_tab_to_a16nam", [](const Table& notices) { return ref_tab_to_a16nam(notices); });
    operations.add("ref_tab_to_a17nam", [](const Table& notices) { return ref_tab_to_a17nam(notices); });
    operations.add("build_a16", [](const Path& file) { return selecting(build_a16(file)); });
    operations.add("build_a17", [](const Any& file) { return selecting(build_a17(text_or(file))); });
    for (const auto& [name, build] :
        {std::pair("a16nam_to_tab", &a16nam_to_tab), {"a17nam_to_tab", &a17nam_to_tab}}) {
        operations.add(name, [build = build](const QString& table) {
            // A call through a function pointer cannot use the default argument, so the folder is
            // passed here. It is looked up at each call, not at registration. The functions return
            // nothing, hence the 0 for the script.
            build(table, get_table_folder());
            return 0;
        });
    }
    operations.add("open_or_build_a17", [](const Path& file, const QString& access) {
        // Case and surrounding blanks do not matter: " exclusive " opens exclusively. Other text,
        // the empty one included, means shared.
        const bool exclusive = same_ignoring_case(trim(access), "EXCLUSIVE");
        return selecting(open_or_build_a17(file, exclusive ? Access::exclusive : Access::shared));
    });
    operations.add("purge_sol_notice", [](Table notices) { return purge_sol_notice(notices); });
    operations.add("purefcfm", purefcfm);
    operations.add("notices", [] { return selecting(notices("notices.dbf")); });
    operations.add("release", [] { return selecting(release()); });
    operations.add("add_files", [] {
        // Works on whichever table is selected at the time of the call. The column `file_name`
        // marks a control table; a table without it is taken for a notice table.
        Table& table = interpreter().selected;
        table.has_column("file_name") ? add_sample_files(table) : add_sample_notice(table);
    });
}

void add_download_operations(Operations& operations)
{
    operations.add(
        "dnltyp_to_dnl_view", [](const QString& type) { return selecting(dnltyp_to_dnl_view(type)); });
    operations.add("get_twx_dnl_view", [](QString address, QString login, QString password, QString type) {
        return selecting(get_twx_dnl_view({address, login, password}, type));
    });
    operations.add("dnl_row_to_file", [](const Table& list, const Path& target, const QString& home) {
        return dnl_row_to_file(list, target, home);
    });
    operations.add(
        "import_downloadable_view", [](const Table& list) { return import_downloadable_view(list); });
    operations.add("seek_new_download", [](Table list) { return seek_new_download(list); });
}

void add_package_operations(Operations& operations)
{
    operations.add("unzip_release_file", [](const Path& package, bool comspec_ok) {
        // Declared before the call, so that its scope lasts until the result has been made: the
        // decode table must be closed for the whole of the unpacking.
        const ClosedDecodeTable closed;
        return unzip_release_file(package, comspec_ok);
    });
    operations.add("process_unzipped_release", [] {
        const ClosedDecodeTable closed;
        return process_unzipped_release();
    });
    operations.add("process_import_file", process_import_file);
    operations.add("fqftodir", fqftodir);

    // These two take an operation code, and three places in which their outcome once came back. What follows
    // the control file, and the merge's own file and folder, is the same for every caller.
    operations.add("new_rel", [](int code, Value, Value, Value, const Path& control_file, Any, Any) {
        Remarks remarks;
        // Another code fails before anything is imported: 1 gives the message with 201, and
        // `new_rel` is not called. The remarks are then still empty, but take the same way out.
        const Completion outcome =
            code == 0 ? new_rel(control_file, remarks) : fail("Function code must be 0. (201)");
        return with_remarks(outcome, remarks);
    });
    operations.add("new_ref", [](int code, Value, Value, Value, Any, Any) {
        return code == 0 ? new_ref() : fail("Function code must be 0. (2201)");
    });
}

} // namespace

void add_intake_operations(Operations& operations)
{
    add_reply_operations(operations);
    add_store_operations(operations);
    add_download_operations(operations);
    add_package_operations(operations);
}

} // namespace tw
