/*
 * Registers the web functions that need no browser, under the names by which scripts call them.
 * Some are added as they are; lambdas wrap those whose parameters have to be left out, ignored or
 * given a default.
 */
#include "web/operations.h"

#include "core/loose_arguments.h"
#include "core/script_types.h"
#include "web/agency_addresses.h"
#include "web/document_folders.h"
#include "web/html_conversion.h"
#include "web/html_text.h"
#include "web/page_contents.h"

namespace tw {

void add_web_operations(Operations& operations)
{
    operations.add("get_dibbs_home_url", get_dibbs_home_url);
    operations.add("get_dibbs2_home_url", get_dibbs2_home_url);
    operations.add("get_progate_home_url", get_progate_home_url);
    operations.add("sol_no_to_dibbs_tdp_url", sol_no_to_dibbs_tdp_url);
    // The second argument is accepted but has no effect on the address.
    operations.add(
        "sol_no_to_rfq_url", [](QString sol_no, Any /*web_host*/) { return sol_no_to_rfq_url(sol_no); });
    operations.add("pr_num_to_rfq_url", pr_num_to_rfq_url);
    operations.add("username_password_to_login_url", username_password_to_login_url);
    // No cookies are passed on from here, so the request relies on the login in the address.
    operations.add(
        "sol_no_to_pdmi_doc_list_url", [](QString sol_no) { return sol_no_to_pdmi_doc_list_url(sol_no); });

    operations.add("htm_filename_to_txt_filename", [](Path page, Path folder, Any prototype, Any output) {
        return htm_filename_to_txt_filename(page, folder, text_or(prototype), text_or(output));
    });
    operations.add("build_bcg_tab", [](Any file) { return build_bcg_tab(text_or(file)); });
    operations.add("build_c74", [](Any file) { return build_c74(text_or(file)); });
    operations.add("string_to_c74_tab", string_to_c74_tab);
    operations.add("html_to_field", html_to_field);
    // All four arguments are passed, so the defaults in the header don't apply; the brackets here
    // must be kept in step with them.
    operations.add("html_to_text", [](QString html, Any drop, Any left, Any right) {
        return html_to_text(html, flag_or(drop), text_or(left, "<"), text_or(right, ">"));
    });
    operations.add("drop_non_ascii", drop_non_ascii);
}

} // namespace tw
